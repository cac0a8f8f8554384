// Skin text: the backslash-n escape, line splitting and the centred block of equal lines.
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;

namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
const wchar_t* const kFace = L"\uB3CB\uC6C0"; // the skin face; the test session maps it to NanumGothic
constexpr UINT kCentred = DT_CENTER | DT_VCENTER;

struct SplitCase {
    const wchar_t* text;
    std::vector<std::wstring> lines;
};

// A doubled backslash in these literals is one character of the text, so both the two-character
// escape and a real line feed are covered. A break at the end adds no line, while one at the start
// or in a row gives an empty line. In the last case the text has two backslashes before the n: the
// first stays, and the second forms the escape, giving "C:\" and "ew".
const SplitCase kSplitCases[] = {
    {L"", {L""}},          {L"A", {L"A"}},     {L"A\\nB", {L"A", L"B"}}, {L"A\nB", {L"A", L"B"}},
    {L"A\n", {L"A"}},      {L"A\\n", {L"A"}},  {L"\n", {L""}},           {L"A\n\nB", {L"A", L"", L"B"}},
    {L"\nB", {L"", L"B"}}, {L"A\\", {L"A\\"}}, {L"A\\N", {L"A\\N"}},     {L"C:\\\\new", {L"C:\\", L"ew"}},
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, Lines) { EXPECT_EQ(GetParam().lines, SplitSkinTextLines(GetParam().text)); }

INSTANTIATE_TEST_SUITE_P(Texts, SplitLines, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SplitLines, AtMostFiftyLines)
{
    // Sixty numbered lines go in; the last one kept must be exactly "49", so the rest is dropped
    // and not joined to it.
    std::wstring text;
    for (int i = 0; i < 60; ++i) text += std::to_wstring(i) + L"\\n";
    const std::vector<std::wstring> lines = SplitSkinTextLines(text);
    ASSERT_EQ(50u, lines.size());
    EXPECT_EQ(L"0", lines.front());
    EXPECT_EQ(L"49", lines.back());
}

TEST(ExpandLineBreakEscapes, OnlyBackslashLowerNBecomesABreak)
{
    EXPECT_EQ(L"a\nb\nc", ExpandLineBreakEscapes(L"a\\nb\nc"));
    EXPECT_EQ(L"a\\tb\\N", ExpandLineBreakEscapes(L"a\\tb\\N"));
    EXPECT_EQ(L"\n\n", ExpandLineBreakEscapes(L"\\n\\n"));
}

struct Line {
    const wchar_t* text;
    RECT rc;
};
struct LayoutCase {
    const char* name;
    const wchar_t* text;
    RECT rc;
    std::vector<Line> lines; // what each line should look like drawn on its own
};

// The bands follow from whole-number division. Three lines in a height of 44 get 44 / 3 = 14 rows
// each, and half of the 2 left over puts the first at row 1, then 15 and 29. In the offset case 41
// / 2 = 20, and half of the 1 left over is 0, so the block starts at row 5 and row 45 stays blank.
const LayoutCase kLayoutCases[] = {
    {"EscapeGivesTwoHalves", L"A\\nB", {0, 0, 60, 40}, {{L"A", {0, 0, 60, 20}}, {L"B", {0, 20, 60, 40}}}},
    {"ThreeLinesCentredBlock",
     L"A\nB\nC",
     {0, 0, 60, 44},
     {{L"A", {0, 1, 60, 15}}, {L"B", {0, 15, 60, 29}}, {L"C", {0, 29, 60, 43}}}},
    {"TrailingBreakAddsNoLine", L"AB\n", {0, 0, 60, 30}, {{L"AB", {0, 0, 60, 30}}}},
    {"OffsetRectangle", L"W\\nM", {10, 5, 70, 46}, {{L"W", {10, 5, 70, 25}}, {L"M", {10, 25, 70, 45}}}},
};

class SkinTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SkinTextLayout, EachLineDrawnInItsOwnBand)
{
    const LayoutCase& c = GetParam();
    Canvas whole(80, 50, kBack), byLine(80, 50, kBack);
    // The whole text is drawn in one call on one canvas, and each line alone in its expected band
    // on the other; the two must match pixel for pixel.
    DrawSkinText(whole.dc(), c.text, 12, kInk, kCentred, kFace, c.rc);
    for (const Line& line : c.lines) {
        DrawSkinText(byLine.dc(), line.text, 12, kInk, kCentred, kFace, line.rc);
        // Without ink, two blank canvases would match and the comparison would prove nothing.
        EXPECT_GT(byLine.CountNot(kBack, line.rc), 0) << "no ink for a line";
    }
    EXPECT_TRUE(whole.SameAs(byLine));
    // All ink lies inside the line bands.
    int inBands = 0;
    for (const Line& line : c.lines) inBands += whole.CountNot(kBack, line.rc);
    // The bands of a case don't overlap, so each inked pixel is counted once and the sums agree
    // only if no ink lies elsewhere.
    EXPECT_EQ(whole.CountNot(kBack, whole.Whole()), inBands);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinTextLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinText, DrawsInTheGivenColourWithATransparentBackground)
{
    const COLORREF back = RGB(0, 90, 0), ink = RGB(255, 0, 0);
    Canvas canvas(60, 30, back);
    DrawSkinText(canvas.dc(), L"H", 20, ink, kCentred, kFace, {0, 0, 60, 30});
    int inkPixels = 0;
    // Only pixels of the exact ink colour count; smoothed edge pixels may be a blend and are left
    // out, hence the modest minimum.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) inkPixels += canvas.Pixel(x, y) == ink;
    EXPECT_GT(inkPixels, 10);
    EXPECT_EQ(ColourText(back), ColourText(canvas.Pixel(1, 1)));
}

TEST(SkinText, BoldHasMoreInkThanRegular)
{
    Canvas regular(120, 30, kBack), bold(120, 30, kBack);
    DrawSkinText(regular.dc(), L"Bold text", 16, kInk, kCentred, kFace, {0, 0, 120, 30}, FALSE);
    DrawSkinText(bold.dc(), L"Bold text", 16, kInk, kCentred, kFace, {0, 0, 120, 30}, TRUE);
    EXPECT_GT(bold.CountNot(kBack, bold.Whole()), regular.CountNot(kBack, regular.Whole()));
}

TEST(SkinText, LeavesTheFontOfTheDCSelected)
{
    Canvas canvas(60, 30, kBack);
    // The DC belongs to the caller, whose later text would change if the routine left its own font
    // selected.
    const HGDIOBJ before = GetCurrentObject(canvas.dc(), OBJ_FONT);
    DrawSkinText(canvas.dc(), L"A\\nB", 12, kInk, kCentred, kFace, {0, 0, 60, 30}, TRUE);
    EXPECT_EQ(before, GetCurrentObject(canvas.dc(), OBJ_FONT));
}

} // namespace
