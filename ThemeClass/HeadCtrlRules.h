#pragma once
// The list header's rules that need no window: where a cell lies, which column a point is in,
// how a double click changes the sort mode and in which order the rows sort.
#include <windows.h>

#include <string>
#include <vector>

// A header cell: info bits 0-7 further columns spanned, 8-15 further rows spanned, 16-23 state.
struct CHeadCell {
    DWORD info = 0;
    std::wstring text;
};

constexpr int HEAD_CELL_COVERED = 2; // state of a cell hidden under a spanning cell

inline int HeadCellColSpan(DWORD info) { return static_cast<int>(info & 0xFF); }
inline int HeadCellRowSpan(DWORD info) { return static_cast<int>((info >> 8) & 0xFF); }
inline int HeadCellState(DWORD info) { return static_cast<int>((info >> 16) & 0xFF); }
inline DWORD MakeHeadCellInfo(int colSpan, int rowSpan, int state = 0)
{
    return static_cast<DWORD>((colSpan & 0xFF) | ((rowSpan & 0xFF) << 8) | ((state & 0xFF) << 16));
}

// The rectangle of the cell at (row, col) from the header items' rectangles (left, right and
// the header height). A row count below 1 counts as one row; spans stop at the last column and
// the last row.
RECT HeadCellRect(const std::vector<RECT>& itemRects, int nRows, int row, int col, DWORD info);

// Stretches a header layout made for one row to nRows rows: the header becomes nRows times as
// tall and the list's area below it moves down by the same amount. A row count below 2 leaves
// the layout as it is.
void StretchHeadLayout(int nRows, RECT& rcList, WINDOWPOS& headerPos);

// The first column whose right edge (widths summed from the left) reaches x; -1 for none.
int HeadColumnAtX(const std::vector<int>& widths, int x);

// Sort modes: 0 none, 1 or 3 ascending, 2 or 4 descending; 3 and 4 alternate on the sorted
// column. Returns the mode after a double click on column; nSortColumn follows modes 3 and 4.
int NextHeadSortMode(int nMode, int& nSortColumn, int column);

// The text without white space at its start and end.
std::wstring TrimmedText(const std::wstring& text);

// 1 when x sorts after y in the mode (numbers when both read back as the same integer,
// otherwise UTF-16 text, both trimmed), else 0.
int CompareHeadTexts(const std::wstring& x, const std::wstring& y, int nMode);

// The row indexes in their sorted order, by the header's exchange sort.
std::vector<int> HeadSortOrder(const std::vector<std::wstring>& texts, int nMode);
