// Pictures for a display scale: the set drawn for the scale is taken as it is; without it the
// 100 % picture is stretched to the scaled size, frame by frame, keyed pictures without blending
// the key into their edges.
#include "ScaledPicture.h"

#include "DisplayFacts.h"
#include "GdiScope.h"
#include "PictureSection.h"
#include "ScaleTestIds.h"
#include "ThemeButton.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using themeclass::DisplayScale;

// The colours of the four frames from left to right; a column's frame number is the index.
const COLORREF kFrames22[] = {RGB(40, 160, 40), RGB(40, 40, 160), RGB(160, 40, 40), RGB(128, 128, 128)};

// The structure starts zeroed, so a handle GetObject cannot read gives 0 x 0.
SIZE SizeOf(HBITMAP hBitmap)
{
    BITMAP bm{};
    GetObjectW(hBitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// Every pixel as a COLORREF, row by row from the top.
std::vector<COLORREF> Pixels(HBITMAP hBitmap)
{
    // Pixel (x, y) ends up at index y * width + x, which the tests below rely on. The bitmap is
    // selected out again before the DC is deleted, so the caller can go on using it.
    const SIZE size = SizeOf(hBitmap);
    std::vector<COLORREF> pixels;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, hBitmap);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

TEST(ScaledPicture, NamesAndSizesOfTheContract)
{
    // The name puts the percentage before the resource ID, the reverse of the argument order.
    EXPECT_EQ(L"S150_198", themeclass::ScaledPictureName(198, 150));
    struct Case {
        SIZE size;
        int frames, percent;
        SIZE expected;
    };
    // Each frame is scaled and rounded alone, then multiplied by the count: 88 in 4 frames at 125
    // % is 22 -> 27.5 -> 28, so 112 wide, where scaling the strip whole would give 110. A width
    // that does not divide loses the rest: 31 / 4 is 7, doubled 14, so 56.
    const Case cases[] = {
        {{88, 12}, 4, 125, {112, 15}},                                    // frames of 27.5 -> 28
        {{88, 12}, 4, 150, {132, 18}},     {{88, 12}, 4, 175, {156, 21}}, // 38.5 -> 39 each
        {{520, 680}, 1, 150, {780, 1020}}, {{31, 31}, 4, 200, {56, 62}},  // a strip 31 wide in 4: frames of 7
    };
    for (const Case& c : cases) {
        const SIZE size = themeclass::ScaledPictureSize(c.size, c.frames, c.percent);
        EXPECT_EQ(c.expected.cx, size.cx) << c.size.cx << " in " << c.frames << " at " << c.percent;
        EXPECT_EQ(c.expected.cy, size.cy) << c.size.cy << " at " << c.percent;
    }
}

TEST(ScaledPicture, TheDrawnSetIsTakenElseTheOriginalIsStretched)
{
    struct Case {
        int dpi;
        SIZE expected;
    };
    // The 150 % drawing is 152 x 12, while stretching would give 132 x 18, so the size alone tells
    // which way the picture came.
    const Case cases[] = {
        {96, {88, 12}},   // the 100 % picture as LoadBitmap gives it
        {144, {152, 12}}, // S150_701, as drawn
        {168, {156, 21}}, // no 175 % drawing: the 100 % picture stretched to 175 %
        {120, {112, 15}}, // 125 %, stretched
        {130, {112, 15}}, // between sets: the set below
    };
    for (const Case& c : cases) {
        CBitmap bitmap;
        ASSERT_TRUE(themeclass::LoadBitmapForScale(bitmap, IDB_SCALE_FRAMES, DisplayScale(c.dpi), 4))
            << c.dpi;
        const SIZE size = bitmap.GetSize();
        EXPECT_EQ(c.expected.cx, size.cx) << c.dpi;
        EXPECT_EQ(c.expected.cy, size.cy) << c.dpi;
    }
    // An ID without a picture fails both on the stretching path and at 100 %, where nothing is
    // scaled.
    CBitmap missing;
    EXPECT_FALSE(themeclass::LoadBitmapForScale(missing, 999, DisplayScale(120)));
    EXPECT_FALSE(themeclass::LoadBitmapForScale(missing, 999, DisplayScale(96)));
}

TEST(ScaledPicture, StretchedFramesStayEqualAndKeepTheirOwnColours)
{
    // Smoothing runs within each frame: a frame's edge column takes nothing of its neighbour.
    for (int percent : {125, 150, 175, 200}) {
        CBitmap original;
        ASSERT_TRUE(original.LoadBitmap(IDB_SCALE_FRAMES));
        // The stretch returns a new bitmap, which the scope object owns; the original stays as it
        // was for the next percentage.
        const themeclass::ScopedBitmap stretched(themeclass::StretchPictureForScale(original, 4, percent));
        ASSERT_TRUE(stretched) << percent;
        const SIZE size = SizeOf(stretched.get());
        // The frame width below is only right if the strip divides evenly into four.
        ASSERT_EQ(0, size.cx % 4);
        const int frameWidth = size.cx / 4;
        const std::vector<COLORREF> pixels = Pixels(stretched.get());
        // Mismatches are counted, so a bad stretch gives one message instead of one per pixel. At
        // 125 % frames are 28 wide: column 27 must still have the first colour and column 28 the
        // second.
        int wrong = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (pixels[static_cast<size_t>(y * size.cx + x)] != kFrames22[x / frameWidth]) ++wrong;
        EXPECT_EQ(0, wrong) << percent;
    }
}

TEST(ScaledPicture, AKeyedPictureKeepsHardKeyEdges)
{
    CBitmap original;
    ASSERT_TRUE(original.LoadBitmap(IDB_SCALE_KEYED));
    const std::vector<COLORREF> before = Pixels(original);
    // Blending the key with its neighbour would make a colour outside this set, so membership is
    // enough to find soft edges.
    const std::set<COLORREF> colours(before.begin(), before.end());
    for (int percent : {125, 150, 175, 200}) {
        const themeclass::ScopedBitmap stretched(themeclass::StretchPictureForScale(original, 1, percent));
        ASSERT_TRUE(stretched) << percent;
        int blended = 0;
        for (COLORREF pixel : Pixels(stretched.get())) blended += colours.count(pixel) ? 0 : 1;
        EXPECT_EQ(0, blended) << "colours the 100 % picture does not have, at " << percent;
    }
    // At 200 % the 38 x 12 picture is 76 x 24, and its single key pixel in column 37 becomes a
    // block of 2 x 2 in columns 74 and 75.
    const themeclass::ScopedBitmap doubled(themeclass::StretchPictureForScale(original, 1, 200));
    const std::vector<COLORREF> pixels = Pixels(doubled.get());
    int magenta = 0;
    for (COLORREF pixel : pixels) magenta += pixel == RGB(255, 0, 255) ? 1 : 0;
    EXPECT_EQ(4, magenta);
    // Index 75 is the last pixel of the top row and 76 + 75 that of the second: the block stays in
    // its corner.
    EXPECT_EQ(RGB(255, 0, 255), pixels[75]);
    EXPECT_EQ(RGB(255, 0, 255), pixels[76 + 75]);
}

TEST(ScaledPicture, ABackgroundSectionIsLoadedForTheScale)
{
    CBitmap section;
    // At 144 DPI the width is that of the 150 % drawing, 152, not the 132 a stretch would give.
    ASSERT_TRUE(themeclass::LoadPictureSection(section, IDB_SCALE_FRAMES, DisplayScale(144)));
    BITMAP bm{};
    ASSERT_TRUE(section.GetBitmap(&bm));
    EXPECT_EQ(152, bm.bmWidth);
    EXPECT_EQ(32, bm.bmBitsPixel);
    // GetObject fills in bmBits only for a DIB section; for a device-dependent bitmap it is null.
    EXPECT_NE(nullptr, bm.bmBits) << "a DIB section";
    CBitmap stretched;
    // 192 DPI is 200 %, so the 38-pixel picture comes out 76 wide.
    ASSERT_TRUE(themeclass::LoadPictureSection(stretched, IDB_SCALE_KEYED, DisplayScale(192)));
    EXPECT_EQ(76, stretched.GetSize().cx);
}

// Stands in for the real display: no window reports a DPI of its own, so the scale has to come
// from the system value given here.
class FixedDpi : public themeclass::DisplayFacts {
public:
    explicit FixedDpi(int dpi) : m_dpi(dpi) {}
    UINT WindowDpi(HWND) const override { return 0; }
    int SystemDpi() const override { return m_dpi; }
    RECT WorkArea(HWND) const override { return RECT{0, 0, 2560, 1560}; }

private:
    int m_dpi;
};

TEST(ScaledPicture, AButtonOnAScaledDisplayLoadsItsFaceForTheScale)
{
    const FixedDpi display(120);
    // Set before the button is created, so it meets 120 DPI from the start. The pointer refers to
    // a local object and is reset at the end of the test, before that object goes.
    themeclass::SetDisplayFactsForTesting(&display);
    CThemeButton button;
    ASSERT_TRUE(button.Create(WS_POPUP, CRect(0, 0, 40, 20), nullptr, 0));
    EXPECT_TRUE(button.SetFaceBitmap(IDB_SCALE_FRAMES));
    // 120 DPI is 125 %: four frames of 28 make 112, so the button loads its face as a strip of
    // four.
    EXPECT_EQ(112, button.m_bmpSkin.GetSize().cx);
    button.DestroyWindow();
    themeclass::SetDisplayFactsForTesting(nullptr);
}

} // namespace
