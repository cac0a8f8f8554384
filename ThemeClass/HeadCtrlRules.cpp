// The list header's geometry and sort rules.
#include "HeadCtrlRules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

RECT HeadCellRect(const std::vector<RECT>& itemRects, int nRows, int row, int col, DWORD info)
{
    RECT rc = {0, 0, 0, 0};
    const int columns = static_cast<int>(itemRects.size());
    if (col < 0 || col >= columns) return rc;
    const int rows = std::max(1, nRows);
    const int lastCol = std::min(columns - 1, col + HeadCellColSpan(info));
    const int lastRow = std::min(rows - 1, row + HeadCellRowSpan(info));
    // Each item rectangle is as tall as the whole header, so it is shared among the rows: 60
    // pixels over 3 rows give 20 each.
    const int rowHeight = (itemRects[col].bottom - itemRects[col].top) / rows;
    rc.left = itemRects[col].left;
    rc.right = itemRects[col].right;
    // Spanned widths are added by column index; lastCol is already clamped, so a span past the
    // last column adds nothing.
    for (int c = col + 1; c <= lastCol; ++c) rc.right += itemRects[c].right - itemRects[c].left;
    rc.top = row * rowHeight;
    // With 20-pixel rows, row 1 spanning one further row runs from 20 to 60. The max keeps a row
    // beyond nRows one row tall, where the clamped lastRow would lie above its top.
    rc.bottom = rowHeight * (std::max(lastRow, row) + 1);
    return rc;
}

void StretchHeadLayout(int nRows, RECT& rcList, WINDOWPOS& headerPos)
{
    if (nRows < 2) return;
    // Taken before cy changes, as both adjustments need it: 24 pixels and 3 rows give 48, so the
    // header becomes 72 tall.
    const int extra = headerPos.cy * (nRows - 1);
    headerPos.cy += extra;
    rcList.top += extra;
}

int HeadColumnAtX(const std::vector<int>& widths, int x)
{
    int right = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        right += widths[c];
        // An edge belongs to the column on its left: with widths 50 and 30, x 50 gives 0, 51 gives
        // 1 and 81 gives -1.
        if (right >= x) return static_cast<int>(c);
    }
    return -1;
}

int NextHeadSortMode(int nMode, int& nSortColumn, int column)
{
    // Modes 0, 1 and 2 are fixed: they come back unchanged and leave nSortColumn alone.
    if (nMode != 3 && nMode != 4) return nMode;
    if (column == nSortColumn) return nMode == 3 ? 4 : 3;
    nSortColumn = column;
    return 3;
}

std::wstring TrimmedText(const std::wstring& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

namespace {

// The text as a number when it reads back unchanged as a 32-bit integer written with "%d".
bool ReadsAsInteger(const std::wstring& text, int& value)
{
    long long parsed = std::wcstoll(text.c_str(), nullptr, 10);
    // Clamping makes an overflowing number differ when written back, so "3000000000" stays text,
    // as do "007" and the empty string.
    parsed = std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, parsed));
    value = static_cast<int>(parsed);
    wchar_t written[16];
    std::swprintf(written, 16, L"%d", value);
    return text == written;
}

} // namespace

int CompareHeadTexts(const std::wstring& x, const std::wstring& y, int nMode)
{
    const std::wstring a = TrimmedText(x);
    const std::wstring b = TrimmedText(y);
    int numberA = 0;
    int numberB = 0;
    // One non-integer makes the pair compare as text: "9" comes before "10", but "10a" before "9".
    const bool less =
        ReadsAsInteger(a, numberA) && ReadsAsInteger(b, numberB) ? numberA < numberB : a.compare(b) < 0;
    switch (nMode) {
    case 2:
    case 4: return less ? 1 : 0;
    case 1:
    case 3: return less ? 0 : 1;
    default: return 0;
    }
}

std::vector<int> HeadSortOrder(const std::vector<std::wstring>& texts, int nMode)
{
    std::vector<int> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Indexes are swapped, not texts: "C", "A", "B" in mode 3 give 1, 2, 0. Mode 0 never swaps, so
    // the rows keep their order.
    for (size_t a = 0; a + 1 < order.size(); ++a)
        for (size_t b = a + 1; b < order.size(); ++b)
            if (CompareHeadTexts(texts[order[a]], texts[order[b]], nMode) == 1) std::swap(order[a], order[b]);
    return order;
}
