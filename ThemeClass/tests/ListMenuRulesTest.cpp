// Rules of the list header, the list's column items and the menu's look, without windows.
#include "HeadCtrlRules.h"
#include "MenuAppearance.h"
#include "ThemeListCtrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(const RECT& rc)
{
    // The corners come out as left, top, right, bottom, so a failed case can be compared directly
    // with the rectangle written in its table row.
    return "(" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " + std::to_string(rc.right) +
           ", " + std::to_string(rc.bottom) + ")";
}

// Three header items 50, 60 and 70 pixels wide, 40 high.
const std::vector<RECT> kItems = {{0, 0, 50, 40}, {50, 0, 110, 40}, {110, 0, 180, 40}};

struct CellCase {
    const char* what;
    // rows is how many rows the header is divided into; row and col pick the cell, both counted
    // from 0.
    int rows, row, col;
    DWORD info;
    RECT expected;
};

TEST(HeadCellRect, RowsSpansAndTheirLimits)
{
    // With 2 rows the 40-pixel height gives 20 pixels a row. The spans in
    // MakeHeadCellInfo(columns, rows) count extra cells beyond the cell's own: a column span of 1
    // from column 1 takes in column 2 and moves the right edge from 110 to 180. Spans that run too
    // far are cut at the last column or row, and a missing column gives an all-zero rectangle.
    const CellCase cases[] = {
        {"one row", 1, 0, 0, 0, {0, 0, 50, 40}},
        {"two rows, lower cell", 2, 1, 1, 0, {50, 20, 110, 40}},
        {"row span covers the full height", 2, 0, 0, MakeHeadCellInfo(0, 1), {0, 0, 50, 40}},
        {"column span adds the next widths", 2, 0, 1, MakeHeadCellInfo(1, 0), {50, 0, 180, 20}},
        {"a row count of 0 counts as one row", 0, 0, 0, 0, {0, 0, 50, 40}},
        {"a column span past the last column stops there",
         2,
         0,
         2,
         MakeHeadCellInfo(3, 0),
         {110, 0, 180, 20}},
        {"a row span past the last row stops there", 2, 1, 0, MakeHeadCellInfo(0, 2), {0, 20, 50, 40}},
        {"a column that does not exist has no cell", 2, 0, 3, 0, {0, 0, 0, 0}},
    };
    for (const CellCase& c : cases) {
        const RECT rc = HeadCellRect(kItems, c.rows, c.row, c.col, c.info);
        EXPECT_TRUE(EqualRect(&rc, &c.expected))
            << c.what << ": " << Describe(rc) << " instead of " << Describe(c.expected);
    }
    // The packed value must give back each part unchanged: the state, and the spans 3 and 1
    // without one leaking into the other.
    EXPECT_EQ(2, HeadCellState(MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED)));
    EXPECT_EQ(3, HeadCellColSpan(MakeHeadCellInfo(3, 1)));
    EXPECT_EQ(1, HeadCellRowSpan(MakeHeadCellInfo(3, 1)));
}

TEST(StretchHeadLayout, RowsTimesTheOneRowHeightAndTheListBelowIt)
{
    struct Case {
        int rows;
        int height, listTop;
    };
    // The default layout of one 20-pixel row over a list area from y = 0.
    const Case cases[] = {{1, 20, 20}, {2, 40, 40}, {3, 60, 60}, {0, 20, 20}, {-2, 20, 20}};
    for (const Case& c : cases) {
        // Both structures are built anew for each case because StretchHeadLayout changes them in
        // place. Only the header height and the top of the list may move; the width of 300 and the
        // list bottom of 200 must survive. Row counts of 0 and -2 count as one row.
        RECT list = {0, 20, 300, 200};
        WINDOWPOS pos{};
        pos.cx = 300;
        pos.cy = 20;
        StretchHeadLayout(c.rows, list, pos);
        EXPECT_EQ(c.height, pos.cy) << c.rows << " rows";
        EXPECT_EQ(c.listTop, list.top) << c.rows << " rows";
        EXPECT_EQ(200, list.bottom) << c.rows << " rows";
        EXPECT_EQ(300, pos.cx) << c.rows << " rows";
    }
}

TEST(HeadColumnAtX, FirstColumnWhoseRightEdgeReachesX)
{
    const std::vector<int> widths = {50, 60, 70};
    // The right edges lie at 50, 110 and 180, and an edge belongs to its own column: x 50 is still
    // column 0, while 51 is column 1. A negative x also falls to column 0, because the first edge
    // already reaches it. Past the last edge the answer is -1.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {50, 0}, {51, 1}, {110, 1}, {180, 2}, {181, -1}};
    for (const auto& c : cases) EXPECT_EQ(c.second, HeadColumnAtX(widths, c.first)) << "x " << c.first;
    EXPECT_EQ(-1, HeadColumnAtX({}, 0));
}

TEST(NextHeadSortMode, ModesThreeAndFourAlternateOnTheSortedColumn)
{
    struct Case {
        int mode, sorted, column;
        int nextMode, nextSorted;
    };
    // On the sorted column mode 3 turns into 4 and back. Another column starts again at 3 and
    // becomes the sorted one. Modes 0, 1 and 2 leave both the mode and the sorted column alone.
    const Case cases[] = {
        {3, 1, 1, 4, 1},   {4, 1, 1, 3, 1}, {3, 1, 2, 3, 2},   {4, 1, 2, 3, 2},
        {1, -1, 2, 1, -1}, {2, 0, 0, 2, 0}, {0, -1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        // NextHeadSortMode writes the sorted column back through this argument, so it works on a
        // copy and not on the constant table.
        int sorted = c.sorted;
        EXPECT_EQ(c.nextMode, NextHeadSortMode(c.mode, sorted, c.column)) << c.mode << "/" << c.column;
        EXPECT_EQ(c.nextSorted, sorted) << c.mode << "/" << c.column;
    }
}

TEST(HeadSortOrder, NumbersAndTextsPerPair)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> texts;
        int mode;
        // Row indices in their sorted order, not the rank of each row: 10, 9, 100 ascending gives
        // 1, 0, 2.
        std::vector<int> order;
    };
    // Two texts compare as numbers only when both read as numbers. In 10, 9, abc the first pair is
    // numeric, so 9 comes before 10, while abc is compared as text and lands last because letters
    // follow digits. 007 against 7 is a text pair, and the character 0 sorts before 7.
    const Case cases[] = {
        {"numbers ascending", {L"10", L"9", L"100"}, 1, {1, 0, 2}},
        {"numbers descending", {L"10", L"9", L"100"}, 2, {2, 0, 1}},
        {"mode 3 ascends", {L"10", L"9", L"100"}, 3, {1, 0, 2}},
        {"mode 4 descends", {L"10", L"9", L"100"}, 4, {2, 0, 1}},
        {"each pair judged by itself", {L"10", L"9", L"abc"}, 1, {1, 0, 2}},
        {"007 is not read back unchanged: texts", {L"7", L"007"}, 1, {1, 0}},
        {"trimmed before reading", {L" 12 ", L"5\t"}, 1, {1, 0}},
        {"UTF-16 code units, case-sensitive", {L"b", L"a", L"B"}, 1, {2, 1, 0}},
        {"any other mode keeps the order", {L"b", L"a"}, 5, {0, 1}},
        {"no rows", {}, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.order, HeadSortOrder(c.texts, c.mode)) << c.what;
    // A mode without a sort direction reports even different texts as equal.
    EXPECT_EQ(0, CompareHeadTexts(L"2", L"1", 0));
}

TEST(SplitColumnItems, LinesTrimmedAndEmptyOnesKept)
{
    struct Case {
        const wchar_t* items;
        std::vector<std::wstring> lines;
    };
    // A newline ends a line, so a trailing one adds no item, while a leading one or two in a row
    // leave an empty item. Trimming also removes the carriage return of a Windows line end.
    const Case cases[] = {
        {L"A\n B \nC", {L"A", L"B", L"C"}},
        {L"A\r\nB", {L"A", L"B"}},
        {L"A\n \nB", {L"A", L"", L"B"}},
        {L"A\n\nB", {L"A", L"", L"B"}},
        {L"A\n\nB\nC", {L"A", L"", L"B", L"C"}}, // every line an item: C can be chosen
        {L"\nA", {L"", L"A"}},
        {L"A\n", {L"A"}},
        {L"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lines, SplitColumnItems(c.items)) << "items \"" << c.items << "\"";
}

TEST(MenuAppearance, StateFramesWidthAndCharacterWidths)
{
    struct FrameCase {
        int frames, state, frame;
    };
    // Without a second frame every state uses frame 0. With two, hot and pressed share frame 1;
    // from three on, pressed has frame 2 to itself.
    const FrameCase frames[] = {
        {0, MENU_ITEM_HOT, 0},     {1, MENU_ITEM_PRESSED, 0}, {2, MENU_ITEM_NORMAL, 0},
        {2, MENU_ITEM_HOT, 1},     {2, MENU_ITEM_PRESSED, 1}, {3, MENU_ITEM_HOT, 1},
        {3, MENU_ITEM_PRESSED, 2}, {4, MENU_ITEM_PRESSED, 2},
    };
    for (const FrameCase& c : frames)
        EXPECT_EQ(c.frame, MenuStateFrame(c.state, c.frames)) << c.frames << " frames, state " << c.state;

    // Margin and border of 2 each add 8 in total. Below 70 the base is 80, and at 70 the other
    // rule gives 70 + 10 = 80 as well, so the width does not jump there: 69 and 70 both end at 88,
    // while 100 gives 110 + 8 = 118.
    EXPECT_EQ(88, MenuWidthFor(60, 2, 2)) << "80 + 2 x (margin + border)";
    EXPECT_EQ(88, MenuWidthFor(69, 2, 2));
    EXPECT_EQ(88, MenuWidthFor(70, 2, 2)) << "from 70 on: width + 10";
    EXPECT_EQ(118, MenuWidthFor(100, 2, 2));
    EXPECT_EQ(100, MenuWidthFor(60, 5, 5));

    // An ASCII character takes the given width plus 2, here 7 + 2; the font height plays no part.
    EXPECT_EQ(9, MenuCharWidth(L'A', 7, 12));
    EXPECT_EQ(17, MenuCharWidth(L'\uAC00', 7, 12)) << "outside ASCII: font height + 3, + 2";
}

} // namespace
