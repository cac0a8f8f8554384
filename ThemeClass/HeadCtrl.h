#pragma once
// The skin list header: attached to a list view's header window, it draws the header as a grid
// of cells over one or more rows (cells may span columns and rows), sorts the list's rows on a
// double click, reports header clicks through the list and can show a check-all box.
#include "Framework.h"
#include "HeadCtrlRules.h"
#include "SenderLife.h"

#include <vector>

class CThemeListCtrl;

// Code of the header-click notification the list sends its parent.
constexpr int NM_THEMELIST_HEADERCLICK = 1139;

class CHeadCtrl : public CHeaderCtrl {
public:
    CHeadCtrl() = default;
    ~CHeadCtrl() override = default;

    // One list row while sorting: its index and its text in the sorted column.
    struct _item_info {
        int nItem;
        std::wstring strText;
    };

    int m_nSortMode = 0;    // 0 none; 1, 3 ascending; 2, 4 descending (3 and 4 alternate)
    int m_nSortColumn = -1; // column last sorted in mode 3 or 4
    BOOL m_bAllChecked = FALSE;
    BOOL m_bPrevAllChecked = FALSE;
    BOOL m_bCheckAll = FALSE; // draw and handle the check-all box
    CRect m_rcCheckAll;       // where the box was last drawn
    int m_nCheckAllLeft = 1;
    CBitmap* m_pbmpCheck = nullptr; // two halves: unchecked, checked
    BOOL m_bCheckBitmap = FALSE;
    COLORREF m_clrFill = 0xFFEACF;
    COLORREF m_clrFrame = 0x9D623B;
    COLORREF m_clrText = 0x000000;
    int m_nFontHeight = 12;
    int m_nRows = 1;
    std::vector<std::vector<CHeadCell>> m_arrRows{1};
    std::vector<_item_info> m_pSortItems;
    int m_nLayoutWidth = 0;

    // Sets the row count (below 1 counts as 1) and the cells, then has the list lay its header
    // out again, so the header grows to the rows and the list's rows start below it. Setting
    // m_nRows directly takes effect at the list's next layout instead.
    void SetRows(int nRows, std::vector<std::vector<CHeadCell>> cells);
    // The cell at (row, col); a place beyond the filled cells is a plain empty cell.
    CHeadCell CellAt(int row, int col) const;
    // The cell's rectangle in header client coordinates.
    CRect GetCellRect(int row, int col) const;
    // The column whose right edge first reaches x (header client coordinates); -1 for none.
    int ColumnFromX(int x) const;
    // What a double click on the column does: the next sort mode, then the rows reordered.
    void SortByColumn(int column);

protected:
    void OnPaint();
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl* GetList() const;
    CThemeListCtrl* GetThemeList() const;
    std::vector<RECT> ItemRects() const;
    void DrawCell(CDC& dc, const CRect& rc, const std::wstring& text, CBrush& frame, CBrush& fill,
                  int textHeight);
    void DrawCheckAll(CDC& dc, const CRect& rcClient);
    void ToggleCheckAll();

    CSenderLife m_life;
};
