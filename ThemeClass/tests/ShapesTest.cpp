// Bevelled and rounded boxes, outline lines, thick lines and ellipses.
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;

namespace {

// The colours in these tests are all different, so one pixel tells which part of a shape was drawn
// there, and any pixel that isn't kBack was touched by the routine.
constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr COLORREF kFill = RGB(200, 200, 100);
constexpr COLORREF kLight = RGB(250, 250, 250);
constexpr COLORREF kDark = RGB(60, 60, 60);

struct PixelCase {
    int x, y;
    COLORREF expected;
    const char* what;
};

TEST(DrawEdgeLines, EachCornerBelongsToTheLineThatStartsThere)
{
    const COLORREF left = RGB(255, 0, 0), top = RGB(0, 255, 0), right = RGB(0, 0, 255),
                   bottom = RGB(255, 255, 0);
    Canvas canvas(12, 10, kBack);
    // The last two coordinates are themselves drawn on, unlike a RECT's right and bottom: the
    // lines cover x 1 to 8 and y 1 to 6, and column 9 and row 7 stay background.
    DrawEdgeLines(canvas.dc(), left, top, right, bottom, 1, 1, 8, 6);
    // The lines run clockwise, and each leaves its end pixel to the next one. The left line starts
    // at (1, 6) and stops short of (1, 1), which has the top line's colour.
    const PixelCase cases[] = {
        {1, 6, left, "bottom-left"},
        {1, 1, top, "top-left"},
        {8, 1, right, "top-right"},
        {8, 6, bottom, "bottom-right"},
        {1, 3, left, "left"},
        {4, 1, top, "top"},
        {8, 3, right, "right"},
        {4, 6, bottom, "bottom"},
        {4, 3, kBack, "inside"},
        {9, 3, kBack, "outside right"},
        {4, 7, kBack, "outside bottom"},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(ColourText(c.expected), ColourText(canvas.Pixel(c.x, c.y))) << c.what;
}

TEST(FillBevelRect, RingsStepInwardLightTopLeftDarkBottomRight)
{
    Canvas canvas(20, 16, kBack);
    // Right and bottom are exclusive here, so ring 1 lies on columns 2 and 13 and rows 3 and 11.
    // Ring 2 is one pixel further in, on columns 3 and 12 and rows 4 and 10, which leaves the fill
    // from (4, 5) to (11, 9).
    FillBevelRect(canvas.dc(), {2, 3, 14, 12}, kFill, 2, kLight, kDark);
    const PixelCase cases[] = {
        {2, 11, kLight, "ring 1 bottom-left"},  {2, 3, kLight, "ring 1 top-left"},
        {13, 3, kDark, "ring 1 top-right"},     {13, 11, kDark, "ring 1 bottom-right"},
        {2, 7, kLight, "ring 1 left"},          {7, 3, kLight, "ring 1 top"},
        {13, 7, kDark, "ring 1 right"},         {7, 11, kDark, "ring 1 bottom"},
        {3, 10, kLight, "ring 2 bottom-left"},  {3, 4, kLight, "ring 2 top-left"},
        {12, 4, kDark, "ring 2 top-right"},     {12, 10, kDark, "ring 2 bottom-right"},
        {4, 5, kFill, "fill inside the rings"}, {11, 9, kFill, "fill inside the rings"},
        {14, 7, kBack, "right of the box"},     {7, 12, kBack, "below the box"},
        {1, 7, kBack, "left of the box"},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(ColourText(c.expected), ColourText(canvas.Pixel(c.x, c.y))) << c.what;
}

TEST(FillBevelRect, NoRingsIsAPlainFill)
{
    Canvas canvas(20, 16, kBack);
    FillBevelRect(canvas.dc(), {2, 3, 14, 12}, kFill, 0, kLight, kDark);
    EXPECT_EQ(0, canvas.CountNot(kFill, {2, 3, 14, 12}));
    // The box has 12 * 9 = 108 pixels, and the check above found them all filled. A total of 108
    // changed pixels on the canvas therefore means that none lies outside.
    EXPECT_EQ(12 * 9, canvas.CountNot(kBack, canvas.Whole()));
}

class FillRoundRectWidth : public ::testing::TestWithParam<int> {};

// GDI centres a wide pen on its path, so an outline drawn along the box itself would spill over
// the edge. The test runs for each pen width and wants the outline to reach the outermost pixels
// of the box without passing them.
TEST_P(FillRoundRectWidth, OutlineStaysInsideTheBox)
{
    const int w = GetParam();
    const RECT rc = {4, 4, 34, 24};
    Canvas canvas(40, 30, kBack);
    FillRoundRect(canvas.dc(), rc, kFill, kDark, w, 0);
    const int midX = 19, midY = 14;
    EXPECT_EQ(ColourText(kDark), ColourText(canvas.Pixel(rc.left, midY))) << "left edge";
    EXPECT_EQ(ColourText(kDark), ColourText(canvas.Pixel(rc.right - 1, midY))) << "right edge";
    EXPECT_EQ(ColourText(kDark), ColourText(canvas.Pixel(midX, rc.top))) << "top edge";
    EXPECT_EQ(ColourText(kDark), ColourText(canvas.Pixel(midX, rc.bottom - 1))) << "bottom edge";
    EXPECT_EQ(ColourText(kFill), ColourText(canvas.Pixel(midX, midY))) << "inside";
    // These four strips together cover everything outside the box, so a single spilled pixel fails
    // at least one of them.
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, 0, 40, rc.top})) << "above";
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, rc.bottom, 40, 30})) << "below";
    EXPECT_EQ(0, canvas.CountNot(kBack, {0, 0, rc.left, 30})) << "left";
    EXPECT_EQ(0, canvas.CountNot(kBack, {rc.right, 0, 40, 30})) << "right";
}

// Even widths pull the right and bottom sides in by one pixel less than odd ones.
INSTANTIATE_TEST_SUITE_P(PenWidths, FillRoundRectWidth, ::testing::Values(1, 2, 3, 4, 5));

TEST(FillRoundRect, RoundedCornersLeaveTheBoxCornerAlone)
{
    Canvas canvas(40, 30, kBack);
    // The last argument rounds the corners; with 10, the box's extreme pixels (4, 4) and (33, 23)
    // fall outside the curve and keep the background.
    FillRoundRect(canvas.dc(), {4, 4, 34, 24}, kFill, kDark, 1, 10);
    EXPECT_EQ(ColourText(kBack), ColourText(canvas.Pixel(4, 4)));
    EXPECT_EQ(ColourText(kBack), ColourText(canvas.Pixel(33, 23)));
    EXPECT_EQ(ColourText(kFill), ColourText(canvas.Pixel(19, 14)));
}

TEST(DrawLine2, LineIsTwoPixelsThick)
{
    Canvas canvas(20, 12, kBack);
    const COLORREF pen = RGB(0, 0, 200);
    DrawLine2(canvas.dc(), pen, POINT{2, 5}, POINT{16, 5});
    // A strip one column wide crosses the horizontal line, so the count of changed pixels is the
    // line's thickness.
    EXPECT_EQ(2, canvas.CountNot(kBack, {8, 0, 9, 12}));
    DrawLine2(canvas.dc(), pen, POINT{4, 1}, POINT{4, 11});
    // Row 3 is clear of the first line around row 5, so only the vertical line is counted.
    EXPECT_EQ(2, canvas.CountNot(kBack, {0, 3, 20, 4}));
}

TEST(DrawEllipse, FilledWithAOnePixelOutline)
{
    Canvas canvas(30, 20, kBack);
    const COLORREF pen = RGB(0, 0, 200);
    // Column 12 is the middle of the box: its top row, 2, has the pen colour and row 3 already the
    // fill, which makes the outline one pixel thick.
    DrawEllipse(canvas.dc(), {2, 2, 22, 16}, pen, kFill);
    EXPECT_EQ(ColourText(kFill), ColourText(canvas.Pixel(12, 9)));
    EXPECT_EQ(ColourText(pen), ColourText(canvas.Pixel(12, 2)));
    EXPECT_EQ(ColourText(kFill), ColourText(canvas.Pixel(12, 3)));
    EXPECT_EQ(ColourText(kBack), ColourText(canvas.Pixel(2, 2)));
    EXPECT_EQ(0, canvas.CountNot(kBack, {22, 0, 30, 20}));
}

} // namespace
