// Rules of the captions and the progress bar's share, without windows.
#include "ThemeCaption.h"
#include "ThemeProgress.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct SplitCase {
    const wchar_t* text;
    std::vector<std::wstring> lines;
};

TEST(SplitCaptionLines, BreaksEscapesAndEmptyText)
{
    const SplitCase cases[] = {
        {L"A\\nB", {L"A", L"B"}},
        {L"A\nB", {L"A", L"B"}},
        {L"One", {L"One"}},
        // An empty caption is one empty line, never zero lines to divide the area by.
        {L"", {L""}},
        // A real break is taken first; the escape stays in that line.
        {L"A\\nB\nC", {L"A\\nB", L"C"}},
        {L"A\n", {L"A"}},
        {L"\nA", {L"", L"A"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(c.lines, SplitCaptionLines(c.text)) << "text: " << c.text;
}

TEST(SplitCaptionLines, StopsAtFiftyLines)
{
    std::wstring text;
    for (int i = 0; i < 60; ++i) text += L"L" + std::to_wstring(i) + L"\n";
    const std::vector<std::wstring> lines = SplitCaptionLines(text);
    ASSERT_EQ(50u, lines.size());
    EXPECT_EQ(L"L49", lines.back());
}

TEST(CaptionLineRect, RealQuotientSlices)
{
    // A 30-pixel area and four lines: q = 7.5, lines at 0, 7, 15, 22, each 7 high.
    const RECT area = {0, 0, 80, 30};
    const int tops[] = {0, 7, 15, 22};
    for (int i = 0; i < 4; ++i) {
        const RECT line = CaptionLineRect(area, i, 4);
        EXPECT_EQ(tops[i], line.top) << i;
        EXPECT_EQ(7, line.bottom - line.top) << i;
        EXPECT_EQ(0, line.left);
        EXPECT_EQ(80, line.right);
    }
    EXPECT_EQ(10, CaptionLineRect(RECT{0, 10, 5, 30}, 0, 1).top);
}

struct ShareCase {
    int lower, upper, pos;
    double share;
};

TEST(ProgressShare, HeldPositionsAndRangesWithoutWidth)
{
    const ShareCase cases[] = {
        {0, 100, 70, 0.70},
        {0, 100, -5, 0.0},
        {0, 100, 150, 1.0},
        {50, 150, 100, 0.5},
        // A range without width, or upside down, fills nothing (no division by zero).
        {5, 5, 5, 0.0},
        {100, 0, 50, 0.0},
        // The extreme bounds do not overflow.
        {INT_MIN, INT_MAX, 0, 0.5},
        {INT_MIN, INT_MAX, INT_MAX, 1.0},
    };
    for (const ShareCase& c : cases)
        EXPECT_NEAR(c.share, ProgressShare(c.lower, c.upper, c.pos), 1e-6)
            << c.lower << ".." << c.upper << " at " << c.pos;
}

} // namespace
