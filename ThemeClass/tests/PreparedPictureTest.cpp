// Prepared pictures draw exactly what the per-draw MaskBlt composition draws: every picture of
// the program and of the tests (as loaded and as a 32-bit DIB section), every frame of a strip,
// copied and stretched at several sizes, onto a 32-bit DIB and onto a screen-compatible bitmap;
// and what was prepared goes with its bitmap and stays within its budget.
#include "Gdi.h"
#include "KeyedBlit.h"
#include "PreparedPictures.h"
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using themeclass::DrawKeyed;
using themeclass::KeyedComposition;
using themeclass::KeyedSource;
using namespace testcanvas;

namespace {

std::vector<std::wstring> PictureFiles()
{
    std::vector<std::wstring> files;
    for (const wchar_t* folder : {PROGRAM_PICTURES_DIR, TEST_PICTURES_DIR}) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((std::wstring(folder) + L"\\*.bmp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do files.push_back(std::wstring(folder) + L"\\" + found.cFileName);
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return files;
}

std::string NameOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L'\\');
    const size_t dot = path.find_last_of(L'.');
    std::string name;
    for (wchar_t c : path.substr(slash + 1, dot - slash - 1))
        name += iswalnum(c) ? static_cast<char>(c) : '_';
    return (path.find(L"ThemeClass") != std::wstring::npos ? "test_" : "program_") + name;
}

// A target whose pixels are read back through GetDIBits, over a patterned background so that
// kept and drawn pixels differ.
class Target {
public:
    Target(int width, int height, bool screenCompatible) : m_width(width), m_height(height)
    {
        HDC screen = GetDC(nullptr);
        m_hDC = CreateCompatibleDC(screen);
        uint32_t* bits = nullptr;
        m_hBitmap = screenCompatible ? CreateCompatibleBitmap(screen, width, height)
                                     : CreateDib(width, height, &bits);
        ReleaseDC(nullptr, screen);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) SetPixelV(m_hDC, x, y, RGB(x * 7, y * 5, (x ^ y) & 0xFF));
    }
    ~Target()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    HDC dc() const { return m_hDC; }
    std::vector<uint32_t> Pixels() const
    {
        GdiFlush();
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), m_width, -m_height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<uint32_t> pixels(static_cast<size_t>(m_width) * m_height);
        GetDIBits(m_hDC, m_hBitmap, 0, m_height, pixels.data(), &info, DIB_RGB_COLORS);
        for (uint32_t& p : pixels) p &= 0xFFFFFF;
        return pixels;
    }

private:
    int m_width, m_height;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

struct Draw {
    RECT frame;
    SIZE size;
    KeyedSource source;
};

// Every frame of strips of 1, 2 and 4 frames; each copied at its size and past the bitmap's
// edge, and stretched to its size, larger, smaller and to one row.
std::vector<Draw> DrawsOf(SIZE bitmap)
{
    std::vector<Draw> draws;
    const bool large = bitmap.cx > 200 || bitmap.cy > 200;
    for (int frames : {1, 2, 4}) {
        if (bitmap.cx % frames) continue;
        const int w = bitmap.cx / frames;
        const int h = bitmap.cy;
        for (int i = 0; i < frames; ++i) {
            const RECT frame = {i * w, 0, i * w + w, h};
            draws.push_back({frame, {w, h}, KeyedSource::Copy});
            draws.push_back({frame, {w, h}, KeyedSource::Stretch});
            draws.push_back({frame, {w / 2 + 1, h / 3 + 1}, KeyedSource::Stretch});
            if (large) continue;
            draws.push_back({frame, {w + 7, h + 5}, KeyedSource::Copy});
            draws.push_back({frame, {w * 3 / 2 + 1, h * 2}, KeyedSource::Stretch});
            draws.push_back({frame, {w, 1}, KeyedSource::Stretch});
        }
    }
    return draws;
}

// The nine pieces one by one through MaskBlt, in the routines' order: centre, top, bottom,
// left, right, then the corners (copied or stretched).
void NineGridByMaskBlt(HDC hDC, HBITMAP hBitmap, const RECT& frame, const RECT& dst, KeyedSource corners)
{
    const int cw = (frame.right - frame.left) / 3;
    const int ch = (frame.bottom - frame.top) / 3;
    const LONG sx[4] = {frame.left, frame.left + cw, frame.right - cw, frame.right};
    const LONG sy[4] = {frame.top, frame.top + ch, frame.bottom - ch, frame.bottom};
    const LONG dx[4] = {dst.left, dst.left + cw, dst.right - cw, dst.right};
    const LONG dy[4] = {dst.top, dst.top + ch, dst.bottom - ch, dst.bottom};
    const int order[9][2] = {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (const auto& piece : order) {
        const int c = piece[0], r = piece[1];
        const bool corner = c != 1 && r != 1;
        DrawKeyed(hDC, hBitmap, RECT{sx[c], sy[r], sx[c + 1], sy[r + 1]},
                  RECT{dx[c], dy[r], dx[c + 1], dy[r + 1]}, corner ? corners : KeyedSource::Stretch,
                  KeyedComposition::MaskBltFirst);
    }
}

// A nine-grid at the frame's own size, as the controls draw their faces.
void ExpectNineGridAtOwnSizeSameAsPieces(HBITMAP hBitmap, const BITMAP& bm, const std::string& name)
{
    for (int frames : {1, 2, 4}) {
        if (bm.bmWidth % frames) continue;
        const int w = bm.bmWidth / frames;
        for (int i = 0; i < frames; ++i) {
            const RECT frame = {i * w, 0, i * w + w, bm.bmHeight};
            const RECT dst = {3, 2, 3 + w, 2 + bm.bmHeight};
            Target reference(w + 6, bm.bmHeight + 4, false);
            Target drawn(w + 6, bm.bmHeight + 4, false);
            NineGridByMaskBlt(reference.dc(), hBitmap, frame, dst, KeyedSource::Copy);
            DrawFrameNineGrid(drawn.dc(), hBitmap, frame, dst);
            ASSERT_EQ(reference.Pixels(), drawn.Pixels())
                << name << " nine-grid of the frame at " << frame.left;
            if (frames > 1) continue;
            Target referenceWhole(w + 6, bm.bmHeight + 4, false);
            Target drawnWhole(w + 6, bm.bmHeight + 4, false);
            NineGridByMaskBlt(referenceWhole.dc(), hBitmap, frame, dst, KeyedSource::Stretch);
            DrawBitmapNineGrid(drawnWhole.dc(), hBitmap, dst);
            ASSERT_EQ(referenceWhole.Pixels(), drawnWhole.Pixels())
                << name << " nine-grid of the whole bitmap";
        }
    }
}

void ExpectSameAsMaskBlt(HBITMAP hBitmap, const std::string& name)
{
    BITMAP bm{};
    ASSERT_TRUE(GetObjectW(hBitmap, sizeof bm, &bm)) << name;
    for (bool screenCompatible : {false, true}) {
        for (const Draw& draw : DrawsOf(SIZE{bm.bmWidth, bm.bmHeight})) {
            const RECT dst = {3, 2, 3 + draw.size.cx, 2 + draw.size.cy};
            const int width = draw.size.cx + 6;
            const int height = draw.size.cy + 4;
            Target reference(width, height, screenCompatible);
            Target first(width, height, screenCompatible);
            Target again(width, height, screenCompatible);
            DrawKeyed(reference.dc(), hBitmap, draw.frame, dst, draw.source, KeyedComposition::MaskBltFirst);
            DrawKeyed(first.dc(), hBitmap, draw.frame, dst, draw.source, KeyedComposition::Prepared);
            DrawKeyed(again.dc(), hBitmap, draw.frame, dst, draw.source, KeyedComposition::Prepared);
            const std::string what = name + " frame at " + std::to_string(draw.frame.left) + " " +
                                     (draw.source == KeyedSource::Copy ? "copied" : "stretched") + " to " +
                                     std::to_string(draw.size.cx) + "x" + std::to_string(draw.size.cy) +
                                     (screenCompatible ? " on a screen bitmap" : " on a DIB");
            const std::vector<uint32_t> expected = reference.Pixels();
            ASSERT_EQ(expected, first.Pixels()) << what << " (prepared)";
            ASSERT_EQ(expected, again.Pixels()) << what << " (prepared picture reused)";
        }
    }
    ExpectNineGridAtOwnSizeSameAsPieces(hBitmap, bm, name);
}

class ProgramAndTestPictures : public ::testing::TestWithParam<std::wstring> {};

TEST_P(ProgramAndTestPictures, PreparedDrawIsPixelIdenticalToMaskBlt)
{
    HBITMAP loaded =
        static_cast<HBITMAP>(LoadImageW(nullptr, GetParam().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(loaded, nullptr) << NameOf(GetParam());
    ExpectSameAsMaskBlt(loaded, NameOf(GetParam()));
    themeclass::ForgetPreparedPictures(loaded);
    // As a 32-bit DIB section too, which a large picture at its own size is drawn straight from.
    HBITMAP section = static_cast<HBITMAP>(CopyImage(loaded, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    DeleteObject(loaded);
    ASSERT_NE(section, nullptr);
    BITMAP bm{};
    GetObjectW(section, sizeof bm, &bm);
    EXPECT_EQ(32, bm.bmBitsPixel);
    ExpectSameAsMaskBlt(section, NameOf(GetParam()) + " as a DIB section");
    themeclass::ForgetPreparedPictures(section);
    DeleteObject(section);
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramAndTestPictures, ::testing::ValuesIn(PictureFiles()),
                         [](const ::testing::TestParamInfo<std::wstring>& info) {
                             return NameOf(info.param);
                         });

TEST(PreparedPictures, TheFoldersHoldThePictures)
{
    // The table above is built from these folders; an empty one would test nothing.
    EXPECT_GE(PictureFiles().size(), 55u);
}

TEST(PreparedPictures, DibSectionSourceWithScatteredKeyIsPixelIdentical)
{
    Picture picture(36, 12,
                    [](int x, int y) { return (x * y) % 7 == 3 ? kMagenta : RGB(x * 6, y * 20, 90); });
    ExpectSameAsMaskBlt(picture.get(), "scattered key");
    themeclass::ForgetPreparedPictures(picture.get());
}

TEST(PreparedPictures, TheTargetsTextAndBackgroundColoursChangeNothing)
{
    // A skin control draws its caption into the same DC, so its colours are whatever the
    // text left there; the keyed draw neither depends on them nor changes them.
    Picture picture(30, 10,
                    [](int x, int y) { return (x + 2 * y) % 5 == 1 ? kMagenta : RGB(200, x * 8, y * 20); });
    for (bool screenCompatible : {false, true}) {
        Target plain(36, 14, screenCompatible);
        Target coloured(36, 14, screenCompatible);
        SetTextColor(coloured.dc(), RGB(255, 0, 0));
        SetBkColor(coloured.dc(), RGB(0, 0, 255));
        const RECT dst = {3, 2, 33, 12};
        for (int i = 0; i < 2; ++i) { // prepared, then reused
            DrawKeyed(plain.dc(), picture.get(), RECT{0, 0, 30, 10}, dst, KeyedSource::Copy,
                      KeyedComposition::Prepared);
            DrawKeyed(coloured.dc(), picture.get(), RECT{0, 0, 30, 10}, dst, KeyedSource::Copy,
                      KeyedComposition::Prepared);
        }
        EXPECT_EQ(plain.Pixels(), coloured.Pixels()) << (screenCompatible ? "screen bitmap" : "DIB");
        EXPECT_EQ(RGB(255, 0, 0), GetTextColor(coloured.dc()));
        EXPECT_EQ(RGB(0, 0, 255), GetBkColor(coloured.dc()));
    }
    themeclass::ForgetPreparedPictures(picture.get());
}

TEST(PreparedPictures, GoWithTheirBitmap)
{
    CBitmap bitmap;
    uint32_t* bits = nullptr;
    ASSERT_TRUE(bitmap.Attach(CreateDib(16, 8, &bits)));
    for (int i = 0; i < 16 * 8; ++i) bits[i] = i % 3 ? 0x00FF00FF : 0x00123456;
    Canvas canvas(40, 20, RGB(0, 0, 0));
    const size_t before = themeclass::GetPreparedPictureStats().nEntries;
    StretchTransparent(canvas.dc(), bitmap, RECT{0, 0, 16, 8}, RECT{0, 0, 32, 16});
    BlitTransparent(canvas.dc(), bitmap, RECT{8, 0, 16, 8}, RECT{0, 0, 8, 8});
    EXPECT_EQ(before + 2, themeclass::GetPreparedPictureStats().nEntries);
    bitmap.DeleteObject();
    EXPECT_EQ(before, themeclass::GetPreparedPictureStats().nEntries);
}

TEST(PreparedPictures, ALargePictureAtItsOwnSizeKeepsNoCopyOfItsKeyFreeRows)
{
    // The backgrounds of the program's windows: 32-bit DIB sections drawn whole, at their own
    // size, every paint; see-through at the corners, or not at all.
    constexpr int kWidth = 300, kHeight = 200;
    struct Case {
        const char* name;
        COLORREF (*pixel)(int, int);
        size_t nMostBytesHeld; // the rows with the key, never a copy of the whole picture
    };
    const Case cases[] = {
        {"opaque", [](int x, int y) { return RGB(x, y, (x * y) & 0xFF); }, 0},
        {"keyed corners and a row",
         [](int x, int y) {
             const bool corner = (x < 5 || x >= kWidth - 5) && (y < 4 || y >= kHeight - 4);
             return corner || (y == 100 && x % 3 == 0) ? kMagenta : RGB(x, 90, y);
         },
         kWidth * 9 * 5},
    };
    for (const Case& c : cases) {
        Picture picture(kWidth, kHeight, c.pixel);
        ExpectSameAsMaskBlt(picture.get(), c.name);
        themeclass::ForgetPreparedPictures(picture.get());

        Canvas canvas(kWidth, kHeight, RGB(0, 0, 0));
        const themeclass::PreparedPictureStats before = themeclass::GetPreparedPictureStats();
        BlitTransparent(canvas.dc(), picture.get(), RECT{0, 0, kWidth, kHeight}, RECT{0, 0, kWidth, kHeight});
        const themeclass::PreparedPictureStats after = themeclass::GetPreparedPictureStats();
        EXPECT_EQ(before.nEntries + 1, after.nEntries) << c.name << ": what it is made of is still known";
        EXPECT_LE(after.nBytes - before.nBytes, c.nMostBytesHeld) << c.name;

        // The bitmap stays free for its owner between draws.
        HDC owner = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(owner, picture.get());
        EXPECT_TRUE(old && old != HGDI_ERROR) << c.name;
        SelectObject(owner, old);
        DeleteDC(owner);
        themeclass::ForgetPreparedPictures(picture.get());
    }
}

TEST(PreparedPictures, StayWithinTheirBudget)
{
    Picture picture(64, 64, [](int x, int y) { return (x + y) % 4 ? RGB(x, y, 7) : kMagenta; });
    Canvas canvas(200, 200, RGB(0, 0, 0));
    constexpr size_t kBudget = 1024 * 1024; // room for a few of the larger sizes, not all
    themeclass::SetPreparedPictureBudget(kBudget);
    for (int size = 20; size < 200; size += 4)
        StretchTransparent(canvas.dc(), picture.get(), RECT{0, 0, 64, 64}, RECT{0, 0, size, size});
    const themeclass::PreparedPictureStats held = themeclass::GetPreparedPictureStats();
    themeclass::SetPreparedPictureBudget(themeclass::kPreparedPictureBudget);
    themeclass::ForgetPreparedPictures(picture.get());
    EXPECT_LE(held.nBytes, kBudget);
    EXPECT_GE(held.nEntries, 2u); // the most recent ones stay
}

} // namespace

// An owner that draws into its bitmap after a first draw (same handle, same size) sees its new
// pixels at the next draw: through a DC into a device-dependent bitmap, through the bits of a DIB
// section, and into a keyed row of a large picture that keeps copies of those rows only.
TEST(PreparedPictures, ShowWhatTheOwnerDrewIntoTheBitmapSince)
{
    struct Case {
        const char* name;
        int width, height;
        bool dib;
        KeyedSource source;
    };
    const Case cases[] = {
        {"device-dependent, stretched", 24, 12, false, KeyedSource::Stretch},
        {"device-dependent, copied", 24, 12, false, KeyedSource::Copy},
        {"DIB section, stretched", 24, 12, true, KeyedSource::Stretch},
        {"large DIB section at its own size", 400, 300, true, KeyedSource::Copy},
    };
    const COLORREF before = RGB(10, 20, 30), after = RGB(200, 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDC screen = GetDC(nullptr);
        uint32_t* bits = nullptr;
        HBITMAP bitmap =
            c.dib ? CreateDib(c.width, c.height, &bits) : CreateCompatibleBitmap(screen, c.width, c.height);
        ReleaseDC(nullptr, screen);
        ASSERT_TRUE(bitmap);
        HDC owner = CreateCompatibleDC(nullptr);
        const RECT whole = {0, 0, c.width, c.height};
        auto paint = [&](COLORREF colour) {
            HGDIOBJ old = SelectObject(owner, bitmap);
            HBRUSH brush = CreateSolidBrush(colour);
            FillRect(owner, &whole, brush);
            DeleteObject(brush);
            SetPixelV(owner, 0, 0, RGB(255, 0, 255)); // a key pixel in the first row
            SelectObject(owner, old);
            GdiFlush();
        };
        paint(before);
        Canvas canvas(c.width, c.height, RGB(0, 0, 0));
        DrawKeyed(canvas.dc(), bitmap, whole, whole, c.source);
        EXPECT_EQ(before, canvas.Pixel(5, 0));
        paint(after);
        DrawKeyed(canvas.dc(), bitmap, whole, whole, c.source);
        EXPECT_EQ(after, canvas.Pixel(5, 0)) << "a keyed row";
        EXPECT_EQ(after, canvas.Pixel(c.width - 1, c.height - 1));
        if (c.dib) {
            bits[1] = ToDibPixel(RGB(1, 2, 3)); // straight into the section's memory
            GdiFlush();
            DrawKeyed(canvas.dc(), bitmap, whole, whole, c.source);
            EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(1, 0));
        }
        DeleteDC(owner);
        themeclass::ForgetPreparedPictures(bitmap);
        DeleteObject(bitmap);
    }
}
