// Every picture the windows load, at the size its control draws it.
#include "resource.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

namespace {

struct PictureSize {
    int id;
    int frameWidth; // one state frame, the size of the control that draws it
    int frameHeight;
    int frames; // state frames side by side
};

// Sizes follow from the controls: a state strip is four frames of its control's size.
const PictureSize kPictures[] = {
    {IDB_RES_1600, 258, 30, 4},
    {IDB_RES_1280, 258, 30, 4},
    {IDB_RES_960, 258, 30, 4},
    {IDB_BTN_CLOSE, 31, 31, 4},
    {IDB_SLIDER_THUMB, 22, 12, 4},
    {IDB_TAB1, 38, 142, 4},
    {IDB_TAB2, 38, 142, 4},
    {IDB_TAB3, 38, 142, 4},
    {IDB_AUTOPARK_OFF, 85, 34, 4},
    {IDB_AUTOPARK_ON, 85, 34, 4},
    {IDB_VOLUME1, 48, 22, 4},
    {IDB_VOLUME2, 48, 22, 4},
    {IDB_VOLUME3, 48, 22, 4},
    {IDB_VOLUME4, 48, 22, 4},
    {IDB_MIC_OFF, 106, 34, 4},
    {IDB_MIC_ON, 106, 34, 4},
    {IDB_FPS30, 62, 55, 4},
    {IDB_FPS24, 62, 55, 4},
    {IDB_FPS15, 62, 55, 4},
    {IDB_FPS5, 62, 55, 4},
    {IDB_SPEED_KMH, 56, 50, 4},
    {IDB_SPEED_MPH, 56, 50, 4},
    {IDB_SPEED_HIDDEN, 56, 50, 4},
    {IDB_MAIN_BACK, 520, 680, 1},
    {IDB_TAB1_BACK, 470, 565, 1},
    {IDB_TAB2_BACK, 470, 565, 1},
    {IDB_TAB3_BACK, 470, 565, 1},
    {IDB_BTN_RESET, 165, 38, 4},
    {IDB_BTN_APPLY, 165, 38, 4},
    {IDB_TERRITORY_LOWER, 38, 12, 1},
    {IDB_BTN_WORLD_TIME, 40, 34, 4},
    {IDB_BTN_SYSTEM_TIME, 38, 34, 4},
    {IDB_MOUNT_AUTO, 56, 50, 4},
    {IDB_MOUNT_WINDSHIELD, 56, 50, 4},
    {IDB_MOUNT_DASHBOARD, 56, 50, 4},
    {IDB_MIRROR_OFF, 106, 50, 4},
    {IDB_MIRROR_ON, 106, 50, 4},
    {IDB_MEM_DEFAULT, 106, 34, 4},
    {IDB_MEM_USER, 106, 34, 4},
    {IDB_VIDEO_NTSC, 106, 34, 4},
    {IDB_VIDEO_PAL, 106, 34, 4},
    {IDB_MSG_OK, 108, 34, 4},
    {IDB_WORLD_CANCEL, 108, 34, 4},
    {IDB_WORLD_APPLY, 108, 34, 4},
    {IDB_WORLD_TIME_BACK, 440, 222, 1},
    {IDB_OFF_TOGGLE, 56, 50, 4},
    {IDB_EXIT_MESSAGE, 440, 222, 1},
    {IDB_NOTICE_MESSAGE, 440, 222, 1},
    {IDB_NO_USB_MESSAGE, 440, 222, 1},
    {IDB_UNREADABLE_CONFIG_MESSAGE, 440, 222, 1},
    {IDB_TERRITORY_UPPER, 38, 12, 1},
    {IDB_TERRITORY_THUMB, 38, 12, 4},
    {IDB_TRACK_SHARPNESS, 224, 12, 1},
    {IDB_TRACK_QUALITY, 224, 12, 1},
    {IDB_TRACK_FIVE_STOPS, 182, 12, 1},
    {IDB_TRACK_FOUR_STOPS, 182, 12, 1},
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

TEST(PictureResources, EveryPictureLoadsAtItsControlsSize)
{
    for (const auto& picture : kPictures) {
        SCOPED_TRACE("bitmap " + std::to_string(picture.id));
        LoadedBitmap bitmap(picture.id);
        ASSERT_NE(bitmap.handle, nullptr);
        EXPECT_EQ(bitmap.info.bmWidth, picture.frameWidth * picture.frames);
        EXPECT_EQ(bitmap.info.bmHeight, picture.frameHeight);
        EXPECT_EQ(bitmap.info.bmBitsPixel, 24) << "the colour key needs exact 24-bit colours";
    }
}

TEST(PictureResources, ThePictureListNamesExactlyThePicturesTheProgramUses)
{
    std::set<int> listed, used;
    for (const auto& picture : kListedPictures)
        if (picture.id != 0) listed.insert(picture.id);
    for (const auto& picture : kPictures) used.insert(picture.id);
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
