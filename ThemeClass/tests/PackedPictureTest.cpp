// Deflated BMP files inflated into bitmaps, and every lie in a damaged one refused.
#include "PackedPicture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const int kWidth = 5; // 15 bytes a row: one byte of padding
const int kHeight = 3;

// No two pixels share a colour, so swapped rows, columns or colour channels show up. The factors
// keep every channel within a byte for the 5 x 3 picture: red and green reach 170, blue stays
// between 118 and 200.
COLORREF Distinct(int x, int y) { return RGB(10 + x * 40, 30 + y * 70, 200 - x * 20 - y); }

// Copies the bytes in the machine's order, which on Windows is the little-endian order BMP files
// use. memcpy also copes with fields at unaligned offsets such as 2. Nothing checks the range, so
// the file must already hold at least at + 4 bytes.
void PutU32(Bytes& file, std::size_t at, std::uint32_t value) { std::memcpy(&file[at], &value, 4); }
void PutU16(Bytes& file, std::size_t at, std::uint16_t value) { std::memcpy(&file[at], &value, 2); }

// A 24-bit BMP file as the picture generator writes it; `topDown` stores the rows top first.
Bytes MakeBmpFile(bool topDown = false)
{
    // Rows are padded to a multiple of 4 bytes: 15 + 3 = 18, with the low two bits cleared, gives
    // 16. Three rows make 48 pixel bytes and a file of 102 bytes; the damage cases further down
    // rely on these sizes.
    const std::uint32_t stride = (kWidth * 3 + 3) & ~3;
    const std::uint32_t pixelBytes = stride * kHeight;
    Bytes file(54 + pixelBytes, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
    // The pixels begin after the 14-byte file header and the 40-byte info header.
    PutU32(file, 10, 54);
    PutU32(file, 14, 40);
    PutU32(file, 18, kWidth);
    // A negative height is how a BMP file says that its first stored row is the top one.
    PutU32(file, 22, static_cast<std::uint32_t>(topDown ? -kHeight : kHeight));
    PutU16(file, 26, 1);
    PutU16(file, 28, 24);
    PutU32(file, 30, BI_RGB);
    PutU32(file, 34, pixelBytes);
    for (int y = 0; y < kHeight; ++y) {
        // In a bottom-up file picture row 0 goes to stored row 2, the last one.
        const int stored = topDown ? y : kHeight - 1 - y;
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = Distinct(x, y);
            std::uint8_t* p = &file[54 + stored * stride + x * 3];
            // BMP stores blue first, the reverse of the byte order in a COLORREF.
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return file;
}

Bytes Deflate(const Bytes& file)
{
    // compressBound gives the largest size the result can have; compress2 then replaces it with
    // the real length, to which the buffer is cut. The output is a zlib stream, so its last four
    // bytes are the check value that some damage cases remove or alter.
    uLongf size = compressBound(static_cast<uLong>(file.size()));
    Bytes packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, file.data(), static_cast<uLong>(file.size()), 9), Z_OK);
    packed.resize(size);
    return packed;
}

// The bitmap's pixels read back top row first, as 0x00RRGGBB.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = width;
    // The negative height asks GetDIBits for the top row first, whichever way the bitmap stores
    // its rows.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, height, pixels.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, height);
    // The fourth byte of a 32-bit BI_RGB pixel carries no colour and may hold anything, so it is
    // cleared before comparing.
    for (auto& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

std::vector<std::uint32_t> ExpectedPixels()
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // COLORREF keeps red in the low byte, so the channels are put in the order PixelsOf
            // returns: pixel 0,0 with red 10, green 30 and blue 200 becomes 0x0A1EC8. The rows
            // also run from the top, as they do there.
            const COLORREF c = Distinct(x, y);
            pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
        }
    return pixels;
}

TEST(PackedPicture, BottomUpAndTopDownFilesGiveTheSamePixelsInBothKindsOfBitmap)
{
    for (bool topDown : {false, true}) {
        for (bool dibSection : {true, false}) {
            SCOPED_TRACE(std::string(topDown ? "top-down" : "bottom-up") +
                         (dibSection ? ", DIB section" : ", DDB"));
            const Bytes packed = Deflate(MakeBmpFile(topDown));
            HBITMAP bitmap = themeclass::BitmapFromPackedBytes(packed.data(), packed.size(), dibSection);
            ASSERT_NE(bitmap, nullptr);
            DIBSECTION info{};
            // The number of bytes GetObject fills in tells the two kinds apart: a DIB section
            // fills the whole DIBSECTION, a device-dependent bitmap only the BITMAP at its start.
            // That is why the dsBm fields can be read in both cases and dsBmih only for a DIB
            // section.
            const int infoBytes = GetObjectW(bitmap, sizeof info, &info);
            EXPECT_EQ(info.dsBm.bmWidth, kWidth);
            EXPECT_EQ(info.dsBm.bmHeight, kHeight);
            if (dibSection) {
                EXPECT_EQ(infoBytes, static_cast<int>(sizeof(DIBSECTION)));
                EXPECT_EQ(info.dsBm.bmBitsPixel, 32);
                EXPECT_GT(info.dsBmih.biHeight, 0) << "bottom-up, as LoadImage makes them";
            } else {
                EXPECT_EQ(infoBytes, static_cast<int>(sizeof(BITMAP))) << "a device-dependent bitmap";
                HDC screen = GetDC(nullptr);
                // A device-dependent bitmap has the colour depth of the screen, which differs
                // between machines, so the depth is asked for and not fixed.
                EXPECT_EQ(info.dsBm.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
                ReleaseDC(nullptr, screen);
            }
            EXPECT_EQ(PixelsOf(bitmap, kWidth, kHeight), ExpectedPixels());
            DeleteObject(bitmap);
        }
    }
}

// One way to spoil a picture. Changes made before deflating leave a valid stream around a false
// file; changes made afterwards hit the stream itself.
struct Damage {
    const char* what;
    std::function<void(Bytes& file)> toFile;     // applied before deflating
    std::function<void(Bytes& packed)> toPacked; // applied after
};

// Fills the side a case does not touch, because calling an empty std::function would throw.
void Nothing(Bytes&) {}

TEST(PackedPicture, EveryLieInADamagedPictureGivesNoBitmap)
{
    // The offsets are the header fields set in MakeBmpFile. Several lies are off by just a little:
    // pixels starting at 56 need 56 + 48 = 104 of 102 bytes, and a width of 6 needs rows of 20
    // bytes instead of 16. The width 0x55555556 times 3 wraps to 2 in 32 bits, so a row would seem
    // tiny; the image size is set to 0 there so that it cannot contradict the false width first.
    const Damage damages[] = {
        {"stream cut in half", Nothing, [](Bytes& p) { p.resize(p.size() / 2); }},
        {"stream without its check value", Nothing, [](Bytes& p) { p.resize(p.size() - 4); }},
        {"bytes after the stream", Nothing, [](Bytes& p) { p.push_back(0); }},
        {"stream check value wrong", Nothing, [](Bytes& p) { p.back() ^= 0x55; }},
        {"not deflated at all", Nothing, [](Bytes& p) { p = MakeBmpFile(); }},
        {"empty", Nothing, [](Bytes& p) { p.clear(); }},
        {"not a BMP file", [](Bytes& f) { f[0] = 'X'; }, Nothing},
        {"file length stated longer",
         [](Bytes& f) { PutU32(f, 2, static_cast<std::uint32_t>(f.size() + 1)); }, Nothing},
        {"file length stated shorter",
         [](Bytes& f) { PutU32(f, 2, static_cast<std::uint32_t>(f.size() - 1)); }, Nothing},
        {"file length far beyond any picture", [](Bytes& f) { PutU32(f, 2, 0xFFFFFFF0u); }, Nothing},
        {"file shorter than its headers", [](Bytes& f) { f.resize(40), PutU32(f, 2, 40); }, Nothing},
        {"pixel rows cut off",
         [](Bytes& f) { f.resize(f.size() - 1), PutU32(f, 2, static_cast<std::uint32_t>(f.size())); },
         Nothing},
        {"info header longer than the file", [](Bytes& f) { PutU32(f, 14, 0x7FFFFFF0u); }, Nothing},
        {"info header too short", [](Bytes& f) { PutU32(f, 14, 12); }, Nothing},
        {"pixels inside the header", [](Bytes& f) { PutU32(f, 10, 40); }, Nothing},
        {"pixels beyond the file", [](Bytes& f) { PutU32(f, 10, 0xFFFFFFFFu); }, Nothing},
        {"pixels start too late for the rows", [](Bytes& f) { PutU32(f, 10, 56); }, Nothing},
        {"wider than the rows", [](Bytes& f) { PutU32(f, 18, kWidth + 1); }, Nothing},
        {"taller than the rows", [](Bytes& f) { PutU32(f, 22, kHeight + 1); }, Nothing},
        {"width and height whose product overflows",
         [](Bytes& f) { PutU32(f, 18, 0x7FFFFFFFu), PutU32(f, 22, 0x7FFFFFFFu), PutU32(f, 34, 0); }, Nothing},
        {"width whose row size overflows 32 bits",
         [](Bytes& f) { PutU32(f, 18, 0x55555556u), PutU32(f, 22, 1), PutU32(f, 34, 0); }, Nothing},
        {"zero width", [](Bytes& f) { PutU32(f, 18, 0); }, Nothing},
        {"negative width", [](Bytes& f) { PutU32(f, 18, static_cast<std::uint32_t>(-kWidth)); }, Nothing},
        {"zero height", [](Bytes& f) { PutU32(f, 22, 0); }, Nothing},
        {"the most negative height", [](Bytes& f) { PutU32(f, 22, static_cast<std::uint32_t>(INT_MIN)); },
         Nothing},
        {"two planes", [](Bytes& f) { PutU16(f, 26, 2); }, Nothing},
        {"32 bits a pixel", [](Bytes& f) { PutU16(f, 28, 32); }, Nothing},
        {"8 bits a pixel", [](Bytes& f) { PutU16(f, 28, 8); }, Nothing},
        {"run-length compressed", [](Bytes& f) { PutU32(f, 30, BI_RLE8); }, Nothing},
        {"bit fields", [](Bytes& f) { PutU32(f, 30, BI_BITFIELDS); }, Nothing},
        {"image size stated wrong", [](Bytes& f) { PutU32(f, 34, 1); }, Nothing},
    };
    for (const Damage& damage : damages) {
        for (bool dibSection : {true, false}) {
            SCOPED_TRACE(std::string(damage.what) + (dibSection ? ", DIB section" : ", DDB"));
            // Each round starts from an undamaged file, so no case inherits the damage of another.
            Bytes file = MakeBmpFile();
            damage.toFile(file);
            Bytes packed = Deflate(file);
            damage.toPacked(packed);
            HBITMAP bitmap = themeclass::BitmapFromPackedBytes(packed.data(), packed.size(), dibSection);
            EXPECT_EQ(bitmap, nullptr);
            // A bitmap made against expectation is still released, since the failed check does not
            // end the loop.
            if (bitmap) DeleteObject(bitmap);
        }
    }
}

TEST(PackedPicture, ALongerInfoHeaderAndAnImageSizeOfZeroAreAccepted)
{
    // A BITMAPV5HEADER-sized info header (the pixels after it) and biSizeImage 0, as other
    // writers make them: the loader builds its own header from the checked sizes.
    Bytes file = MakeBmpFile();
    // The pixels are copied out first because the longer header will cover the place where they
    // stood.
    const Bytes pixels(file.begin() + 54, file.end());
    // 14 bytes of file header and 124 of info header put the pixels at 138. With the 48 pixel
    // bytes appended the file is 186 bytes long, so its length field can only be written after the
    // insert.
    file.resize(14 + 124);
    PutU32(file, 14, 124);
    PutU32(file, 34, 0);
    file.insert(file.end(), pixels.begin(), pixels.end());
    PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
    PutU32(file, 10, 14 + 124);
    const Bytes packed = Deflate(file);
    for (bool dibSection : {true, false}) {
        HBITMAP bitmap = themeclass::BitmapFromPackedBytes(packed.data(), packed.size(), dibSection);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(PixelsOf(bitmap, kWidth, kHeight), ExpectedPixels());
        DeleteObject(bitmap);
    }
}

TEST(PackedPicture, AnAbsentResourceGivesNoBitmap)
{
    EXPECT_EQ(LoadPackedPicture(GetModuleHandleW(nullptr), L"S150_198", true), nullptr);
    EXPECT_EQ(LoadPackedPicture(GetModuleHandleW(nullptr), L"S150_198", false), nullptr);
    // The size of 10 is not zero, so the null pointer itself has to be noticed.
    EXPECT_EQ(themeclass::BitmapFromPackedBytes(nullptr, 10, true), nullptr);
}

} // namespace
