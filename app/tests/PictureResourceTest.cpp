// Every picture compiled into the program, at the size the picture generator lists for it.
#include "resource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

namespace {

BOOL CALLBACK CollectNumberedName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::set<int>*>(found)->insert(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

// The bitmaps compiled into the program under a number (the scaled sets carry names instead).
std::set<int> CompiledBitmaps()
{
    std::set<int> ids;
    EnumResourceNamesW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(2) /* RT_BITMAP */, &CollectNumberedName,
                       reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

// What the picture generator says it drew (res/pictures.txt, read when the build is configured):
// whole bitmap sizes.
struct ListedPicture {
    int id;
    int width;
    int height;
    int frames;
};

const ListedPicture kListedPictures[] = {
#include "PicturesList.inc"
    {0, 0, 0, 0} // end
};

struct LoadedBitmap {
    explicit LoadedBitmap(int id)
        : handle(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
    {
        if (handle) GetObjectW(handle, sizeof info, &info);
    }
    ~LoadedBitmap()
    {
        if (handle) DeleteObject(handle);
    }
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;

    HBITMAP handle;
    BITMAP info{};
};

TEST(PictureResources, EveryCompiledPictureLoadsWithExactColours)
{
    const std::set<int> compiled = CompiledBitmaps();
    ASSERT_FALSE(compiled.empty());
    for (int id : compiled) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        LoadedBitmap bitmap(id);
        ASSERT_NE(bitmap.handle, nullptr);
        EXPECT_EQ(bitmap.info.bmBitsPixel, 24) << "the colour key needs exact 24-bit colours";
    }
}

TEST(PictureResources, ThePictureListNamesExactlyThePicturesCompiledIn)
{
    std::set<int> listed, compiled = CompiledBitmaps();
    for (const auto& picture : kListedPictures)
        if (picture.id != 0) listed.insert(picture.id);
    compiled.insert(IDI_APP); // the icon is listed beside the bitmaps
    ASSERT_FALSE(listed.empty()) << "res/pictures.txt is missing or lists nothing";
    EXPECT_EQ(listed, compiled);
}

TEST(PictureResources, EveryListedPictureIsCompiledInAtItsListedSize)
{
    for (const auto& picture : kListedPictures) {
        if (picture.id == 0 || picture.id == IDI_APP) continue;
        SCOPED_TRACE("bitmap " + std::to_string(picture.id));
        LoadedBitmap bitmap(picture.id);
        ASSERT_NE(bitmap.handle, nullptr);
        EXPECT_EQ(bitmap.info.bmWidth, picture.width);
        EXPECT_EQ(bitmap.info.bmHeight, picture.height);
        ASSERT_GT(picture.frames, 0);
        EXPECT_EQ(picture.width % picture.frames, 0) << "frames of unequal width";
    }
}

} // namespace
