// Nine-grid: corners keep their size, edges stretch along their length, the centre both ways.
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;

namespace {

constexpr COLORREF kBack = RGB(1, 2, 3);

// A 30 x 30 frame cut into 10 x 10 pieces: each corner pixel its own colour (so any scaling
// or misplacement of a corner shows), each edge and the centre one flat colour of its own.
COLORREF NinePiece(int x, int y)
{
    const int col = x / 10, row = y / 10;
    if (col != 1 && row != 1) return RGB(40 + col * 60 + (x % 10) * 4, 30 + row * 60 + (y % 10) * 4, 10);
    return RGB(100 + col * 50, 100 + row * 50, 250);
}

// Where a destination pixel of a 30 x 30 nine-grid drawn onto dst comes from.
COLORREF ExpectedNineGrid(int x, int y, const RECT& dst)
{
    auto source = [](int d, int lo, int hi) {
        if (d < lo + 10) return d - lo; // first corner column: unscaled
        if (d >= hi - 10) return 20 + d - (hi - 10);
        return 15; // stretched middle: any pixel of it, all alike
    };
    return NinePiece(source(x, dst.left, dst.right), source(y, dst.top, dst.bottom));
}

struct NineGridCase {
    const char* name;
    int stripWidth; // the frame is the last 30 columns of the strip
    void (*draw)(HDC, HBITMAP, const RECT& frame, const RECT& dst);
};

const NineGridCase kNineGridCases[] = {
    {"BitmapNineGrid", 30,
     [](HDC dc, HBITMAP bmp, const RECT&, const RECT& dst) { DrawBitmapNineGrid(dc, bmp, dst); }},
    {"FrameNineGrid", 90, DrawFrameNineGrid},
    {"RectNineGrid", 60, DrawRectNineGrid},
};

class NineGrid : public ::testing::TestWithParam<NineGridCase> {};

TEST_P(NineGrid, ThirtyByThirtyInto100By40)
{
    const NineGridCase& c = GetParam();
    // Frames before the used one are black, so reading the wrong frame shows.
    Picture strip(c.stripWidth, 30, [&](int x, int y) {
        const int offset = c.stripWidth - 30;
        return x < offset ? RGB(0, 0, 0) : NinePiece(x - offset, y);
    });
    Canvas canvas(110, 50, kBack);
    const RECT frame = {c.stripWidth - 30, 0, c.stripWidth, 30};
    const RECT dst = {5, 5, 105, 45};
    c.draw(canvas.dc(), strip.get(), frame, dst);

    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 110; ++x) {
            const bool inside = x >= dst.left && x < dst.right && y >= dst.top && y < dst.bottom;
            const COLORREF expected = inside ? ExpectedNineGrid(x, y, dst) : kBack;
            ASSERT_EQ(ColourText(expected), ColourText(canvas.Pixel(x, y))) << "at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Routines, NineGrid, ::testing::ValuesIn(kNineGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NineGrid, MagentaInTheFrameStaysTransparent)
{
    Picture pic(30, 30,
                [](int x, int y) { return (x / 10 == 1 && y / 10 == 1) ? kMagenta : NinePiece(x, y); });
    Canvas canvas(100, 40, kBack);
    DrawBitmapNineGrid(canvas.dc(), pic.get(), {0, 0, 100, 40});
    EXPECT_EQ(0, canvas.CountNot(kBack, {10, 10, 90, 30}));
    EXPECT_EQ(ColourText(NinePiece(15, 0)), ColourText(canvas.Pixel(50, 5)));
}

struct CapCase {
    int frameWidth;
    int expectedCorner;
};

class RectNineGridCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(RectNineGridCap, CornerWidthFollowsTheFrameWidth)
{
    const int fw = GetParam().frameWidth;
    const int corner = GetParam().expectedCorner;
    const COLORREF left = RGB(200, 0, 0), middle = RGB(0, 200, 0), right = RGB(0, 0, 200);
    Picture pic(fw, 30, [&](int x, int) { return x < corner ? left : x >= fw - corner ? right : middle; });
    Canvas canvas(400, 40, kBack);
    DrawRectNineGrid(canvas.dc(), pic.get(), {0, 0, fw, 30}, {0, 0, 400, 40});
    EXPECT_EQ(ColourText(left), ColourText(canvas.Pixel(corner - 1, 20)));
    EXPECT_EQ(ColourText(middle), ColourText(canvas.Pixel(corner, 20)));
    EXPECT_EQ(ColourText(middle), ColourText(canvas.Pixel(399 - corner, 20)));
    EXPECT_EQ(ColourText(right), ColourText(canvas.Pixel(400 - corner, 20)));
}

INSTANTIATE_TEST_SUITE_P(Widths, RectNineGridCap,
                         ::testing::Values(CapCase{90, 30}, CapCase{102, 34}, CapCase{103, 50},
                                           CapCase{300, 50}),
                         [](const auto& info) { return "Frame" + std::to_string(info.param.frameWidth); });

TEST(NineGrid, EmptyRectanglesDrawNothing)
{
    Picture pic(30, 30, NinePiece);
    Canvas canvas(60, 60, kBack);
    DrawRectNineGrid(canvas.dc(), pic.get(), {0, 0, 30, 30}, {20, 20, 20, 50});
    DrawRectNineGrid(canvas.dc(), pic.get(), {0, 0, 0, 30}, {0, 0, 60, 60});
    DrawFrameNineGrid(canvas.dc(), pic.get(), {10, 0, 10, 30}, {0, 0, 60, 60});
    DrawBitmapNineGrid(canvas.dc(), nullptr, {0, 0, 60, 60});
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

} // namespace
