// Row order and column items of the skin list control.
#include "ThemeListCtrl.h"

#include <algorithm>

namespace {

int CALLBACK CompareRank(LPARAM rank1, LPARAM rank2, LPARAM) { return rank1 < rank2 ? -1 : rank1 > rank2; }

// Maps old row indexes to new ones; rows outside the order are dropped (-1).
std::vector<int> NewIndexes(const std::vector<int>& order)
{
    std::vector<int> newIndex(order.size(), -1);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] >= 0 && static_cast<size_t>(order[i]) < order.size())
            newIndex[order[i]] = static_cast<int>(i);
    return newIndex;
}

int Remapped(const std::vector<int>& newIndex, int row)
{
    return row >= 0 && static_cast<size_t>(row) < newIndex.size() ? newIndex[row] : row;
}

} // namespace

std::vector<std::wstring> SplitColumnItems(const std::wstring& strItems)
{
    // Every line is an item, an empty one too; a line break at the very end adds none.
    std::vector<std::wstring> items;
    size_t start = 0;
    while (start < strItems.size()) {
        size_t brk = strItems.find(L'\n', start);
        if (brk == std::wstring::npos) brk = strItems.size();
        items.push_back(TrimmedText(strItems.substr(start, brk - start)));
        start = brk + 1;
    }
    return items;
}

void ReorderListRows(CListCtrl& list, const std::vector<int>& order)
{
    const int count = list.GetItemCount();
    if (static_cast<int>(order.size()) != count) return;
    // Each row's data is swapped for its new place while the list sorts, then given back.
    std::vector<DWORD_PTR> data(static_cast<size_t>(count));
    const std::vector<int> newIndex = NewIndexes(order);
    for (int i = 0; i < count; ++i) {
        data[i] = list.GetItemData(i);
        list.SetItemData(i, static_cast<DWORD_PTR>(newIndex[i]));
    }
    list.SortItems(CompareRank, 0);
    for (int i = 0; i < count; ++i) list.SetItemData(i, data[order[i]]);
}

void CThemeListCtrl::MoveRows(const std::vector<int>& order)
{
    if (static_cast<int>(order.size()) != GetItemCount()) return;
    // The list view reports each row's data swap as an item change; the owner reads that as
    // an edited cell, so those stay here.
    m_bMovingRows = TRUE;
    ReorderListRows(*this, order);
    m_bMovingRows = FALSE;
    const std::vector<int> newIndex = NewIndexes(order);
    for (UINT& row : m_arrChecked) row = static_cast<UINT>(Remapped(newIndex, static_cast<int>(row)));
    for (ST_CELL_COLOR& entry : m_arrCellColors) entry.nRow = Remapped(newIndex, entry.nRow);
    for (ST_ROW_COLOR& entry : m_arrRowColors) entry.nRow = Remapped(newIndex, entry.nRow);
    m_nEditRow = Remapped(newIndex, m_nEditRow);
    m_ptPressed.y = Remapped(newIndex, m_ptPressed.y);
    Invalidate(TRUE);
}
