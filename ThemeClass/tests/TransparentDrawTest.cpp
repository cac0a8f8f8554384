// The colour-key composition, through MaskBlt and through the three-blit fall-back.
#include "KeyedBlit.h"
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;
using themeclass::DrawKeyed;
using themeclass::KeyedComposition;
using themeclass::KeyedSource;

namespace {

// Red is 10 here while Distinct starts at 20, so no copied pixel can be mistaken for untouched
// background.
constexpr COLORREF kBack = RGB(10, 120, 30);

// Every pixel its own colour, never magenta.
COLORREF Distinct(int x, int y) { return RGB(20 + x * 9, 40 + y * 11, 200 - x - y); }

// Each TEST_P body runs once per KeyedComposition, on a new fixture and so on a fresh canvas. Both
// ways of composing must therefore meet the same expectations.
class KeyedDraw : public ::testing::TestWithParam<KeyedComposition> {
protected:
    Canvas canvas{40, 30, kBack};
    void Draw(const Picture& pic, const RECT& src, const RECT& dst, KeyedSource how)
    {
        DrawKeyed(canvas.dc(), pic.get(), src, dst, how, GetParam());
    }
};

TEST_P(KeyedDraw, AllMagentaBitmapDrawsNothing)
{
    Picture pic(8, 6, [](int, int) { return kMagenta; });
    // The target is 16 x 12, twice the bitmap each way, so the key has to survive stretching too.
    Draw(pic, {0, 0, 8, 6}, {3, 2, 19, 14}, KeyedSource::Stretch);
    Draw(pic, {0, 0, 8, 6}, {20, 10, 28, 16}, KeyedSource::Copy);
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

TEST_P(KeyedDraw, BitmapWithoutMagentaIsCopiedOpaquely)
{
    // The largest values, at (7, 5), are RGB(83, 95, 188), so no channel wraps and each pixel's
    // colour tells where it came from.
    Picture pic(8, 6, Distinct);
    Draw(pic, {0, 0, 8, 6}, {5, 4, 13, 10}, KeyedSource::Copy);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Right and bottom are exclusive: 5 + 8 = 13 is the first column outside. The loop
            // visits the whole canvas, so a blit one pixel too wide or misplaced fails as well.
            const bool inside = x >= 5 && x < 13 && y >= 4 && y < 10;
            ASSERT_EQ(ColourText(inside ? Distinct(x - 5, y - 4) : kBack), ColourText(canvas.Pixel(x, y)))
                << "at " << x << "," << y;
        }
}

TEST_P(KeyedDraw, StretchDoublesEveryPixel)
{
    Picture pic(8, 6, Distinct);
    Draw(pic, {0, 0, 8, 6}, {2, 3, 18, 15}, KeyedSource::Stretch);
    // Integer division maps each 2 x 2 block to one source pixel: target (5, 6) gives (3 / 2, 3 /
    // 2), which is source (1, 1).
    for (int y = 3; y < 15; ++y)
        for (int x = 2; x < 18; ++x)
            ASSERT_EQ(ColourText(Distinct((x - 2) / 2, (y - 3) / 2)), ColourText(canvas.Pixel(x, y)))
                << "at " << x << "," << y;
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, 0, 40, 3}));
    EXPECT_EQ(0, canvas.CountNot(kBack, {18, 0, 40, 30}));
}

TEST_P(KeyedDraw, MagentaPixelsKeepTheTarget)
{
    // Checkerboard of magenta and colour.
    auto checker = [](int x, int y) { return (x + y) % 2 ? kMagenta : Distinct(x, y); };
    Picture pic(6, 6, checker);
    Draw(pic, {0, 0, 6, 6}, {10, 10, 16, 16}, KeyedSource::Copy);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // (0, 0) has an even sum and is copied; (1, 0) is odd, so the background must show
            // through.
            const COLORREF expected = (x + y) % 2 ? kBack : Distinct(x, y);
            ASSERT_EQ(ColourText(expected), ColourText(canvas.Pixel(10 + x, 10 + y))) << x << "," << y;
        }
}

TEST_P(KeyedDraw, CopyStartsAtTheSourceCornerAndTakesTheDestinationSize)
{
    // Two frames side by side; the second one is copied, 3 x 2 of it.
    Picture pic(8, 4, Distinct);
    // The source rectangle is 4 x 3 but the target only 3 x 2. Copy uses just the source's left
    // and top, so columns 4 to 6 of rows 1 and 2 arrive unscaled.
    Draw(pic, {4, 1, 8, 4}, {0, 0, 3, 2}, KeyedSource::Copy);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(ColourText(Distinct(4 + x, 1 + y)), ColourText(canvas.Pixel(x, y)));
    // Together these two areas cover everything outside the 3 x 2 target: all columns from 3 on,
    // then the rows below it.
    EXPECT_EQ(0, canvas.CountNot(kBack, {3, 0, 40, 30}));
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, 2, 3, 30}));
}

TEST_P(KeyedDraw, DestinationBeyondTheBitmapLeavesTheRestTransparent)
{
    Picture pic(4, 4, Distinct);
    // From corner (2, 2) only 2 x 2 pixels of the bitmap remain for a 6 x 6 target. Target (1, 1)
    // gets the last one, (3, 3); the other 32 pixels must stay background.
    Draw(pic, {2, 2, 4, 4}, {0, 0, 6, 6}, KeyedSource::Copy);
    EXPECT_EQ(ColourText(Distinct(3, 3)), ColourText(canvas.Pixel(1, 1)));
    EXPECT_EQ(0, canvas.CountNot(kBack, {2, 0, 40, 30}));
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, 2, 2, 30}));
}

TEST_P(KeyedDraw, EmptyRectanglesDrawNothing)
{
    Picture pic(4, 4, Distinct);
    // In order: no width, no height, left beyond right, top beyond bottom.
    const RECT empties[] = {{5, 5, 5, 9}, {5, 5, 9, 5}, {9, 5, 5, 9}, {5, 9, 9, 5}};
    for (const RECT& empty : empties) {
        Draw(pic, {0, 0, 4, 4}, empty, KeyedSource::Stretch);
        Draw(pic, empty, {0, 0, 4, 4}, KeyedSource::Stretch);
        // Copy takes its size from the destination, yet an empty source must still draw nothing.
        Draw(pic, empty, {0, 0, 4, 4}, KeyedSource::Copy);
    }
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

INSTANTIATE_TEST_SUITE_P(Compositions, KeyedDraw,
                         ::testing::Values(KeyedComposition::MaskBltFirst, KeyedComposition::BlitsOnly),
                         [](const auto& info) {
                             // The returned text becomes the last part of the test's name, so it
                             // must be unique and free of spaces.
                             return info.param == KeyedComposition::MaskBltFirst ? "MaskBlt" : "ThreeBlits";
                         });

TEST(KeyedDrawTarget, BothCompositionsGiveTheSamePixelsOnAScreenCompatibleTarget)
{
    // A target in the screen's format rather than the 32-bit DIB of the other tests.
    HDC screen = GetDC(nullptr);
    // Row 0 and column 0 are all magenta, since the product is 0 there.
    auto shape = [](int x, int y) { return (x * y) % 3 == 0 ? kMagenta : Distinct(x, y); };
    Picture pic(9, 7, shape);
    HBITMAP results[2] = {};
    for (int i = 0; i < 2; ++i) {
        HDC mem = CreateCompatibleDC(screen);
        // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
        // compatible with that would have no colours.
        results[i] = CreateCompatibleBitmap(screen, 20, 20);
        HGDIOBJ old = SelectObject(mem, results[i]);
        // A new compatible bitmap has undefined contents; both results need the same start to be
        // comparable.
        PatBlt(mem, 0, 0, 20, 20, BLACKNESS);
        DrawKeyed(mem, pic.get(), {0, 0, 9, 7}, {1, 1, 19, 15}, KeyedSource::Stretch,
                  i == 0 ? KeyedComposition::MaskBltFirst : KeyedComposition::BlitsOnly);
        // The bitmap is deselected so that it outlives this DC and can be selected into another
        // one below.
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    Canvas a(20, 20, 0), b(20, 20, 0);
    for (int i = 0; i < 2; ++i) {
        HDC mem = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(mem, results[i]);
        BitBlt((i == 0 ? a : b).dc(), 0, 0, 20, 20, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        DeleteObject(results[i]);
    }
    ReleaseDC(nullptr, screen);
    EXPECT_TRUE(a.SameAs(b));
    // Two blank results would also be equal, so this proves something was drawn.
    EXPECT_GT(a.CountNot(0, a.Whole()), 0);
    EXPECT_EQ(ColourText(0), ColourText(a.Pixel(1, 1))); // (0, 0) of the bitmap is magenta
}

} // namespace
