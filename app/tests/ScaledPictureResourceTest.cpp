// The pictures drawn for each display scale above 100 %, as the settings program carries them:
// the BITMAP resource "S<percent>_<id>" beside each picture of the 100 % set.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// What the picture generator says it drew at 100 % (res/pictures.txt): whole bitmap sizes.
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

const int kIconId = 243; // listed beside the bitmaps; its sizes live in one icon resource

// The display scales the program loads a set for, in percent of 96 DPI.
const int kScales[] = {125, 150, 175, 200};

struct LoadedBitmap {
    explicit LoadedBitmap(const std::wstring& name)
        : handle(static_cast<HBITMAP>(
              LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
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

std::wstring ScaledName(int percent, int id)
{
    return L"S" + std::to_wstring(percent) + L"_" + std::to_wstring(id);
}

TEST(ScaledPictureResources, EveryPictureLoadsAtEveryScaleWithEqualFrames)
{
    for (int percent : kScales) {
        for (const auto& picture : kListedPictures) {
            if (picture.id == 0 || picture.id == kIconId) continue;
            const std::wstring name = ScaledName(percent, picture.id);
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            LoadedBitmap bitmap(name);
            ASSERT_NE(bitmap.handle, nullptr);
            const int frameWidth = MulDiv(picture.width / picture.frames, percent, 100);
            EXPECT_EQ(bitmap.info.bmWidth, picture.frames * frameWidth);
            EXPECT_EQ(bitmap.info.bmHeight, MulDiv(picture.height, percent, 100));
            EXPECT_EQ(bitmap.info.bmBitsPixel, 24) << "the colour key needs exact 24-bit colours";
        }
    }
}

} // namespace
