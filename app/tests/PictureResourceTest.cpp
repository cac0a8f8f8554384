// Every picture the windows load, at the size the picture generator lists for it.
#include "resource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <set>
#include <string>

namespace {

// The pictures the windows load. Their sizes and frames are the generator's (res/pictures.txt).
const int kUsedPictures[] = {
    IDB_RES_1600,
    IDB_RES_1280,
    IDB_RES_960,
    IDB_BTN_CLOSE,
    IDB_SLIDER_THUMB,
    IDB_TAB1,
    IDB_TAB2,
    IDB_TAB3,
    IDB_AUTOPARK_OFF,
    IDB_AUTOPARK_ON,
    IDB_VOLUME1,
    IDB_VOLUME2,
    IDB_VOLUME3,
    IDB_VOLUME4,
    IDB_MIC_OFF,
    IDB_MIC_ON,
    IDB_FPS30,
    IDB_FPS24,
    IDB_FPS15,
    IDB_FPS5,
    IDB_SPEED_KMH,
    IDB_SPEED_MPH,
    IDB_SPEED_HIDDEN,
    IDB_MAIN_BACK,
    IDB_TAB1_BACK,
    IDB_TAB2_BACK,
    IDB_TAB3_BACK,
    IDB_BTN_RESET,
    IDB_BTN_APPLY,
    IDB_TERRITORY_LOWER,
    IDB_BTN_WORLD_TIME,
    IDB_BTN_SYSTEM_TIME,
    IDB_MOUNT_AUTO,
    IDB_MOUNT_WINDSHIELD,
    IDB_MOUNT_DASHBOARD,
    IDB_MIRROR_OFF,
    IDB_MIRROR_ON,
    IDB_MEM_DEFAULT,
    IDB_MEM_USER,
    IDB_VIDEO_NTSC,
    IDB_VIDEO_PAL,
    IDB_MSG_OK,
    IDB_WORLD_CANCEL,
    IDB_WORLD_APPLY,
    IDB_WORLD_TIME_BACK,
    IDB_OFF_TOGGLE,
    IDB_EXIT_MESSAGE,
    IDB_NOTICE_MESSAGE,
    IDB_NO_USB_MESSAGE,
    IDB_UNREADABLE_CONFIG_MESSAGE,
    IDB_TERRITORY_UPPER,
    IDB_TERRITORY_THUMB,
    IDB_TRACK_SHARPNESS,
    IDB_TRACK_QUALITY,
    IDB_TRACK_FIVE_STOPS,
    IDB_TRACK_FOUR_STOPS,
};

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

TEST(PictureResources, EveryPictureTheProgramUsesLoadsWithExactColours)
{
    for (int id : kUsedPictures) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        LoadedBitmap bitmap(id);
        ASSERT_NE(bitmap.handle, nullptr);
        EXPECT_EQ(bitmap.info.bmBitsPixel, 24) << "the colour key needs exact 24-bit colours";
    }
}

TEST(PictureResources, ThePictureListNamesExactlyThePicturesTheProgramUses)
{
    std::set<int> listed, used;
    for (const auto& picture : kListedPictures)
        if (picture.id != 0) listed.insert(picture.id);
    used.insert(std::begin(kUsedPictures), std::end(kUsedPictures));
    used.insert(IDI_APP); // the icon is listed beside the bitmaps
    ASSERT_FALSE(listed.empty()) << "res/pictures.txt is missing or lists nothing";
    EXPECT_EQ(listed, used);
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
