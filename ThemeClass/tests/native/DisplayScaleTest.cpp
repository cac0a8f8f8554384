// The display scale: rounding of lengths and edges, the picture set of a DPI, the fitting scale.
#include "DisplayScale.h"

#include <gtest/gtest.h>

using themeclass::DisplayScale;
using themeclass::FittingScale;

namespace {

struct Edges {
    int left, top, right, bottom;
};

TEST(DisplayScale, LengthsRoundHalfAwayFromZeroAsMulDiv)
{
    struct Case {
        int dpi, value, expected;
    };
    const Case cases[] = {
        {96, 520, 520}, {96, -7, -7}, {144, 520, 780}, {144, 680, 1020}, {120, 1, 1},    {120, 2, 3},
        {120, 3, 4},    {144, 1, 2},  {144, -1, -2},   {144, -3, -5},    {168, 7, 12},   {192, -31, -62},
        {120, -2, -3},  {0, 50, 50},  {-5, 50, 50},    {144, 0, 0},      {110, 96, 110}, {120, 142, 178},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, DisplayScale(c.dpi).Px(c.value)) << c.dpi << " DPI, " << c.value;
}

TEST(DisplayScale, NeighbouringRectanglesStillMeet)
{
    // Three page buttons one below the other, as the main window has them, at every DPI from
    // 96 to 240: each edge is scaled alone, so the next button starts where the last ended.
    for (int dpi = 96; dpi <= 240; ++dpi) {
        const DisplayScale scale(dpi);
        const Edges upper = scale.Edges(Edges{476, 57, 514, 199});
        const Edges lower = scale.Edges(Edges{476, 199, 514, 341});
        EXPECT_EQ(upper.bottom, lower.top) << dpi;
        EXPECT_EQ(upper.right - upper.left, lower.right - lower.left) << dpi;
    }
    const Edges at144 = DisplayScale(144).Edges(Edges{5, 637, 170, 675});
    EXPECT_EQ(8, at144.left);
    EXPECT_EQ(956, at144.top);
    EXPECT_EQ(255, at144.right);
    EXPECT_EQ(1013, at144.bottom);
}

TEST(DisplayScale, PictureSetIsTheLargestDrawnScaleNotAboveTheDisplays)
{
    struct Case {
        int dpi, percent;
    };
    const Case cases[] = {{72, 100},  {96, 100},  {119, 100}, {120, 125}, {143, 125}, {144, 150},
                          {150, 150}, {168, 175}, {191, 175}, {192, 200}, {288, 200}};
    for (const Case& c : cases) EXPECT_EQ(c.percent, DisplayScale(c.dpi).PictureSetPercent()) << c.dpi;
}

TEST(DisplayScale, WindowTakesTheLargestScaleThatFitsTheWorkArea)
{
    struct Case {
        int dpi, areaWidth, areaHeight, expected;
    };
    const Case cases[] = {
        {144, 2560, 1560, 144},                       // fits as it is
        {144, 1920, 1020, 144},                       // exactly
        {144, 1920, 1008, 120},                       // 150 % over a taskbar of 72 pixels: 125 %
        {192, 1920, 1040, 144},                       // 200 %: 150 % fits
        {168, 1366, 728, 96},                         // nothing above 100 % fits
        {144, 800, 600, 96},                          // not even 100 % fits: 100 %, the window as always
        {96, 800, 600, 96},     {130, 1920, 800, 96}, // between the steps: the step below it, then on down
        {130, 1920, 900, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FittingScale(DisplayScale(c.dpi), 520, 680, c.areaWidth, c.areaHeight).dpi())
            << c.dpi << " DPI in " << c.areaWidth << " x " << c.areaHeight;
}

} // namespace
