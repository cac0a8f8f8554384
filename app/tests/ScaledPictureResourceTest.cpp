// The pictures drawn for each display scale above 100 %, as the settings program carries them:
// the packed resource "S<percent>_<id>" beside each picture of the 100 % set, inflated by the
// skin library into exactly the picture the generator drew.
#include "PackedPicture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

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

class Bitmap {
public:
    explicit Bitmap(HBITMAP handle) : m_handle(handle)
    {
        if (m_handle) GetObjectW(m_handle, sizeof m_info, &m_info);
    }
    ~Bitmap()
    {
        if (m_handle) DeleteObject(m_handle);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    HBITMAP handle() const { return m_handle; }
    const BITMAP& info() const { return m_info; }

    // Every pixel, top row first, as 0x00RRGGBB.
    std::vector<std::uint32_t> Pixels() const
    {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = m_info.bmWidth;
        bmi.bmiHeader.biHeight = -m_info.bmHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(m_info.bmWidth) * m_info.bmHeight);
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, m_handle, 0, m_info.bmHeight, pixels.data(), &bmi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        for (auto& p : pixels) p &= 0xFFFFFF;
        return pixels;
    }

private:
    HBITMAP m_handle;
    BITMAP m_info{};
};

std::wstring ScaledName(int percent, int id)
{
    return L"S" + std::to_wstring(percent) + L"_" + std::to_wstring(id);
}

// The BMP file the generator wrote for this picture, in the build folder.
std::wstring GeneratorFile(int percent, int id)
{
    return std::wstring(SCALED_PICTURES_DIR) + L"\\s" + std::to_wstring(percent) + L"\\" +
           std::to_wstring(id) + L".bmp";
}

HBITMAP LoadGeneratorFile(int percent, int id)
{
    return static_cast<HBITMAP>(LoadImageW(nullptr, GeneratorFile(percent, id).c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

HBITMAP LoadPacked(int percent, int id, bool dibSection)
{
    return LoadPackedPicture(GetModuleHandleW(nullptr), ScaledName(percent, id).c_str(), dibSection);
}

bool IsBitmap(const ListedPicture& picture) { return picture.id != 0 && picture.id != kIconId; }

TEST(ScaledPictureResources, EveryPictureLoadsAtEveryScaleWithEqualFrames)
{
    for (int percent : kScales) {
        for (const auto& picture : kListedPictures) {
            if (!IsBitmap(picture)) continue;
            const std::wstring name = ScaledName(percent, picture.id);
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            Bitmap bitmap(LoadPacked(percent, picture.id, true));
            ASSERT_NE(bitmap.handle(), nullptr);
            const int frameWidth = MulDiv(picture.width / picture.frames, percent, 100);
            EXPECT_EQ(bitmap.info().bmWidth, picture.frames * frameWidth);
            EXPECT_EQ(bitmap.info().bmHeight, MulDiv(picture.height, percent, 100));
        }
    }
}

// Pixel for pixel, so the colour key stays exact: both kinds of bitmap, every picture and scale.
TEST(ScaledPictureResources, EveryPictureIsThePictureTheGeneratorDrew)
{
    for (int percent : kScales) {
        for (const auto& picture : kListedPictures) {
            if (!IsBitmap(picture)) continue;
            const std::wstring name = ScaledName(percent, picture.id);
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            Bitmap drawn(LoadGeneratorFile(percent, picture.id));
            ASSERT_NE(drawn.handle(), nullptr) << "the generator's file is missing";
            const std::vector<std::uint32_t> expected = drawn.Pixels();
            for (bool dibSection : {true, false}) {
                Bitmap packed(LoadPacked(percent, picture.id, dibSection));
                ASSERT_NE(packed.handle(), nullptr);
                ASSERT_EQ(packed.info().bmWidth, drawn.info().bmWidth);
                ASSERT_EQ(packed.info().bmHeight, drawn.info().bmHeight);
                EXPECT_TRUE(packed.Pixels() == expected)
                    << (dibSection ? "DIB section" : "DDB") << " differs";
            }
        }
    }
}

// The cost of packing, printed beside loading the same files uncompressed (not a pass mark:
// the time depends on the machine).
TEST(ScaledPictureResources, LoadTimeOfOneScaleBesideUncompressedFiles)
{
    using Clock = std::chrono::steady_clock;
    const int percent = 150;
    auto loadAll = [&](auto load) {
        const auto start = Clock::now();
        int loaded = 0;
        for (const auto& picture : kListedPictures) {
            if (!IsBitmap(picture)) continue;
            HBITMAP bitmap = load(picture.id);
            if (bitmap) ++loaded, DeleteObject(bitmap);
        }
        EXPECT_EQ(loaded, static_cast<int>(std::size(kListedPictures)) - 2);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const double files = loadAll([&](int id) { return LoadGeneratorFile(percent, id); });
    const double packedDib = loadAll([&](int id) { return LoadPacked(percent, id, true); });
    const double packedDdb = loadAll([&](int id) { return LoadPacked(percent, id, false); });
    std::printf(
        "All pictures at %d %%: BMP files %.1f ms, packed as DIB sections %.1f ms (x%.2f), "
        "as screen bitmaps %.1f ms (x%.2f)\n",
        percent, files, packedDib, packedDib / files, packedDdb, packedDdb / files);
}

} // namespace
