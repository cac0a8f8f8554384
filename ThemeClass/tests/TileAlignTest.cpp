// Tiling and alignment positions.
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;

namespace {

// Its blue of 3 keeps it apart from the pixels of Distinct, whose blue is 99.
constexpr COLORREF kBack = RGB(1, 2, 3);

// Steps of 20 make a shift of one pixel visible. The largest image here is 8 x 8, so a component
// reaches at most 30 + 7 * 20 = 170; from index 12 on it would pass 255 and wrap.
COLORREF Distinct(int x, int y) { return RGB(30 + x * 20, 30 + y * 20, 99); }

TEST(TileTransparent, TilesFromTheTopLeftAndCutsTheLastRowAndColumn)
{
    // A 7 x 5 frame (the second of a two-frame strip) with one magenta pixel.
    Picture strip(14, 5, [](int x, int y) {
        // The first frame is solid black, a colour the test does not expect anywhere, so reading
        // from the wrong frame shows up.
        if (x < 7) return RGB(0, 0, 0);
        return (x == 10 && y == 2) ? kMagenta : Distinct(x - 7, y);
    });
    Canvas canvas(40, 30, kBack);
    const RECT dst = {3, 4, 23, 16}; // 20 x 12: two whole tiles and a 6-wide cut; rows 5, 5, 2
    TileTransparent(canvas.dc(), strip.get(), {7, 0, 14, 5}, dst);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            COLORREF expected = kBack;
            if (x >= dst.left && x < dst.right && y >= dst.top && y < dst.bottom) {
                // Tiles count from the corner of the destination. Pixel (13, 11) gives frame
                // position (3, 2), the magenta one, so the background must show through; pixel
                // (22, 15) gives (5, 1) in the cut tile.
                const int fx = (x - dst.left) % 7, fy = (y - dst.top) % 5;
                expected = (fx == 3 && fy == 2) ? kBack : Distinct(fx, fy);
            }
            ASSERT_EQ(ColourText(expected), ColourText(canvas.Pixel(x, y))) << "at " << x << "," << y;
        }
}

TEST(TileTransparent, EmptyFrameDrawsNothingAndReturns)
{
    Picture pic(4, 4, Distinct);
    Canvas canvas(20, 20, kBack);
    // One frame has no width and the next no height. A tiling loop that steps by the frame size
    // would not advance on either, so returning at all is part of the test.
    TileTransparent(canvas.dc(), pic.get(), {2, 0, 2, 4}, {0, 0, 20, 20});
    TileTransparent(canvas.dc(), pic.get(), {0, 3, 4, 3}, {0, 0, 20, 20});
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

TEST(DrawBitmapTiled, PatternRepeatsFromTheDeviceOriginWithMagentaOpaque)
{
    Picture pic(8, 8, [](int x, int y) { return (x == 0 && y == 0) ? kMagenta : Distinct(x, y); });
    Canvas canvas(40, 30, kBack);
    const RECT dst = {5, 3, 29, 21};
    DrawBitmapTiled(canvas.dc(), pic.get(), dst);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Unlike TileTransparent, the pattern does not start at the corner of the destination.
            // The first pixel drawn, (5, 3), shows pattern pixel (5, 3), and (8, 8) shows the
            // magenta one.
            const bool inside = x >= dst.left && x < dst.right && y >= dst.top && y < dst.bottom;
            const COLORREF expected = !inside                      ? kBack
                                      : (x % 8 == 0 && y % 8 == 0) ? kMagenta
                                                                   : Distinct(x % 8, y % 8);
            ASSERT_EQ(ColourText(expected), ColourText(canvas.Pixel(x, y))) << "at " << x << "," << y;
        }
}

struct AlignCase {
    UINT flags;
    int width, height; // image size
    RECT expected;     // where it lands in the destination (0, 0, 41, 30)
};

// Centring halves the destination and the image separately, each rounded down. For height 5 in 30
// the top is 15 - 2 = 13, whereas halving the difference of 25 would give 12. For width 6 in 41
// the left is 20 - 3 = 17.
const AlignCase kAlignCases[] = {
    {0, 6, 4, {0, 0, 6, 4}},
    {DT_RIGHT, 6, 4, {35, 0, 41, 4}},
    {DT_CENTER, 6, 4, {17, 0, 23, 4}},
    {DT_RIGHT | DT_CENTER, 6, 4, {35, 0, 41, 4}}, // right wins
    {DT_VCENTER, 6, 4, {0, 13, 6, 17}},
    {DT_BOTTOM, 6, 4, {0, 26, 6, 30}},
    {DT_BOTTOM | DT_VCENTER, 6, 4, {0, 26, 6, 30}}, // bottom wins
    {DT_CENTER | DT_VCENTER, 6, 4, {17, 13, 23, 17}},
    {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 6, 4, {17, 13, 23, 17}}, // other bits ignored
    {DT_CENTER | DT_VCENTER, 7, 5, {17, 13, 24, 18}},                 // odd sizes keep their size
    {DT_RIGHT | DT_BOTTOM, 7, 5, {34, 25, 41, 30}},
};

class Align : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Align, WholeBitmapLandsAtItsOwnSize)
{
    const AlignCase& c = GetParam();
    Picture pic(c.width, c.height, Distinct);
    Canvas canvas(41, 30, kBack);
    DrawBitmapAligned(canvas.dc(), pic.get(), c.flags, {0, 0, 41, 30});
    // The box encloses every pixel that is not background, so its edges show both position and
    // size. The check of the far corner's colour then rules out an image that was cropped or
    // shifted inside it.
    const RECT box = canvas.BoundsNot(kBack);
    EXPECT_EQ(c.expected.left, box.left);
    EXPECT_EQ(c.expected.top, box.top);
    EXPECT_EQ(c.expected.right, box.right);
    EXPECT_EQ(c.expected.bottom, box.bottom);
    EXPECT_EQ(ColourText(Distinct(c.width - 1, c.height - 1)),
              ColourText(canvas.Pixel(box.right - 1, box.bottom - 1)));
}

TEST_P(Align, FrameLandsAtItsOwnSize)
{
    const AlignCase& c = GetParam();
    // Frame 1 of a two-frame strip.
    Picture strip(2 * c.width, c.height,
                  [&](int x, int y) { return x < c.width ? RGB(0, 0, 0) : Distinct(x - c.width, y); });
    Canvas canvas(41, 30, kBack);
    DrawFrameAligned(canvas.dc(), strip.get(), c.flags, {c.width, 0, 2 * c.width, c.height}, {0, 0, 41, 30});
    const RECT box = canvas.BoundsNot(kBack);
    EXPECT_EQ(c.expected.left, box.left);
    EXPECT_EQ(c.expected.top, box.top);
    EXPECT_EQ(c.expected.right, box.right);
    EXPECT_EQ(c.expected.bottom, box.bottom);
    // The frame's own first pixel must come first. Had the source offset been ignored, the black
    // of frame 0 would be here.
    EXPECT_EQ(ColourText(Distinct(0, 0)), ColourText(canvas.Pixel(box.left, box.top)));
}

// Test names must be unique and may hold only letters, digits and underscores. The size is needed
// because one flag combination occurs with two sizes, giving Flags5_6x4 and Flags5_7x5.
INSTANTIATE_TEST_SUITE_P(Flags, Align, ::testing::ValuesIn(kAlignCases), [](const auto& info) {
    return "Flags" + std::to_string(info.param.flags) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
});

TEST(AlignImageRect, CountsFromTheDestinationOrigin)
{
    const RECT rc = AlignImageRect(0, SIZE{6, 4}, RECT{10, 20, 50, 60});
    EXPECT_EQ(10, rc.left);
    EXPECT_EQ(20, rc.top);
    // The destination is 40 x 40 at (10, 20), so the left is 10 + 20 - 3 = 27 and the top is 20 +
    // 20 - 2 = 38.
    const RECT centred = AlignImageRect(DT_CENTER | DT_VCENTER, SIZE{6, 4}, RECT{10, 20, 50, 60});
    EXPECT_EQ(27, centred.left);
    EXPECT_EQ(38, centred.top);
}

} // namespace
