// The skin list header.
#include "HeadCtrl.h"

#include "SkinFont.h"
#include "ThemeDraw.h"
#include "ThemeListCtrl.h"

#include <algorithm>

namespace {

// The check-all box from the box's left (m_nCheckAllLeft) and the header's top, 96-DPI pixels.
constexpr RECT kHeadCheckAllPlace = {0, 3, 12, 14};

} // namespace

BEGIN_MESSAGE_MAP(CHeadCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_MESSAGE(HDM_LAYOUT, OnLayout)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CListCtrl* CHeadCtrl::GetList() const { return dynamic_cast<CListCtrl*>(GetParent()); }

CThemeListCtrl* CHeadCtrl::GetThemeList() const { return dynamic_cast<CThemeListCtrl*>(GetParent()); }

std::vector<RECT> CHeadCtrl::ItemRects() const
{
    std::vector<RECT> rects(static_cast<size_t>(std::max(0, GetItemCount())));
    for (size_t c = 0; c < rects.size(); ++c) GetItemRect(static_cast<int>(c), &rects[c]);
    return rects;
}

CHeadCell CHeadCtrl::CellAt(int row, int col) const
{
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_arrRows.size()) return CHeadCell();
    const std::vector<CHeadCell>& cells = m_arrRows[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : CHeadCell();
}

CRect CHeadCtrl::GetCellRect(int row, int col) const
{
    return CRect(HeadCellRect(ItemRects(), m_nRows, row, col, CellAt(row, col).info));
}

int CHeadCtrl::ColumnFromX(int x) const
{
    std::vector<int> widths;
    for (const RECT& rc : ItemRects()) widths.push_back(rc.right - rc.left);
    return HeadColumnAtX(widths, x);
}

void CHeadCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CBrush fill(m_clrFill);
    CBrush frame(m_clrFrame);
    CFont font;
    CreateSkinFont(font, themeclass::HostScaleOf(m_hWnd).Px(m_nFontHeight), 100);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    TEXTMETRICW tm{};
    dc.GetTextMetrics(&tm);

    CListCtrl* list = GetList();
    int scroll = 0;
    int visibleWidth = rcClient.Width();
    if (list) {
        scroll = list->GetScrollPos(SB_HORZ);
        CRect rcList;
        list->GetClientRect(&rcList);
        visibleWidth = rcList.Width();
    }

    const std::vector<RECT> items = ItemRects();
    const int rows = std::max(1, m_nRows);
    int lastRight = 0;
    for (int r = 0; r < rows; ++r) {
        for (size_t c = 0; c < items.size(); ++c) {
            const CHeadCell cell = CellAt(r, static_cast<int>(c));
            if (HeadCellState(cell.info) == HEAD_CELL_COVERED) continue;
            const CRect rc(HeadCellRect(items, rows, r, static_cast<int>(c), cell.info));
            lastRight = std::max(lastRight, static_cast<int>(rc.right));
            if (rc.right < scroll || rc.left > scroll + visibleWidth) continue;
            DrawCell(dc, rc, cell.text, frame, fill, tm.tmHeight);
        }
    }

    const int e = lastRight;
    if (rcClient.right - 2 >= e - 1) {
        CRect strip(e - 1, rcClient.top, rcClient.right - 2, rcClient.bottom);
        dc.FrameRect(&strip, &frame);
        CRect inner(e, rcClient.top + 1, rcClient.right - 3, rcClient.bottom - 1);
        dc.FillRect(&inner, &fill);
    }
    if (m_bCheckAll) DrawCheckAll(dc, rcClient);
    CRect last(e - 1, rcClient.top - 1, rcClient.right - 2, rcClient.bottom);
    dc.FrameRect(&last, &frame);
}

void CHeadCtrl::DrawCell(CDC& dc, const CRect& rc, const std::wstring& text, CBrush& frame, CBrush& fill,
                         int textHeight)
{
    dc.FrameRect(&rc, &frame);
    CRect inside(rc.left + 1, rc.top + 1, rc.right, rc.bottom - 1);
    dc.FillRect(&inside, &fill);
    dc.SetTextColor(m_clrText);
    CRect rcText = rc;
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), L'\n')) + 1;
    if (lines > 1) {
        rcText.top += (rcText.Height() - lines * textHeight) / 2;
        dc.DrawText(text, &rcText, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
    } else {
        dc.DrawText(text, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CHeadCtrl::DrawCheckAll(CDC& dc, const CRect& rcClient)
{
    const themeclass::DisplayScale scale = themeclass::HostScaleOf(m_hWnd);
    m_rcCheckAll = ListCheckBoxRect(kHeadCheckAllPlace, scale.Px(m_nCheckAllLeft), rcClient.top, scale);
    DrawListCheckBox(dc, m_rcCheckAll, m_bAllChecked, m_bCheckBitmap ? m_pbmpCheck : nullptr, scale);
}

LRESULT CHeadCtrl::OnLayout(WPARAM, LPARAM lParam)
{
    int width = 0;
    for (const RECT& rc : ItemRects()) width += rc.right - rc.left;
    if (width != m_nLayoutWidth) {
        m_nLayoutWidth = width;
        Invalidate(TRUE);
    }
    const LRESULT laidOut = Default();
    // The default layout makes room for one row of the header's font; give each row that much.
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    if (laidOut && layout && layout->prc && layout->pwpos)
        StretchHeadLayout(m_nRows, *layout->prc, *layout->pwpos);
    return laidOut;
}

void CHeadCtrl::SetRows(int nRows, std::vector<std::vector<CHeadCell>> cells)
{
    m_nRows = std::max(1, nRows);
    m_arrRows = std::move(cells);
    if (!GetSafeHwnd()) return;
    Invalidate(TRUE);
    if (CWnd* list = GetParent()) RequestListLayout(list->GetSafeHwnd());
}

void CHeadCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A quick second click on the check-all box is one more click on it: a press, whose release
    // toggles the box again.
    if (m_bCheckAll && m_rcCheckAll.PtInRect(point)) {
        DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    if (m_nSortMode == 0) return;
    // Right of the last column there is nothing to sort by.
    const int column = ColumnFromX(point.x);
    if (column >= 0) SortByColumn(column);
    CHeaderCtrl::OnLButtonDblClk(nFlags, point);
}

void CHeadCtrl::SortByColumn(int column)
{
    CListCtrl* list = GetList();
    if (!list || column < 0 || column >= GetItemCount()) return;
    SetCapture();
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    m_nSortMode = NextHeadSortMode(m_nSortMode, m_nSortColumn, column);

    const int count = list->GetItemCount();
    m_pSortItems.clear();
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) {
        m_pSortItems.push_back({i, list->GetItemText(i, column)});
        texts.push_back(m_pSortItems.back().strText);
    }
    const std::vector<int> order = HeadSortOrder(texts, m_nSortMode);
    // Whole rows move (state, data, checks and colours with them), so each stays one record.
    if (CThemeListCtrl* themeList = GetThemeList())
        themeList->MoveRows(order);
    else
        ReorderListRows(*list, order);

    m_pSortItems.clear();
    ::ReleaseCapture();
    ::SetCursor(previous);
}

void CHeadCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The header's own handling reports the click to the list, and the list to its parent:
    // either may destroy the list, and this header with it.
    const CSenderWatch watch(m_life, m_hWnd);
    CHeaderCtrl::OnLButtonUp(nFlags, point);
    if (watch.Gone()) return;
    // The header holds the mouse while it is pressed: a release outside it is no click on it.
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!rcClient.PtInRect(point)) return;
    if (CThemeListCtrl* list = GetThemeList())
        if (!list->NotifyParent(NM_THEMELIST_HEADERCLICK, -1, ColumnFromX(point.x)) || watch.Gone()) return;
    if (m_bCheckAll && m_rcCheckAll.PtInRect(point)) ToggleCheckAll();
}

void CHeadCtrl::ToggleCheckAll()
{
    m_bPrevAllChecked = m_bAllChecked;
    m_bAllChecked = !m_bAllChecked;
    InvalidateRect(&m_rcCheckAll, TRUE);
    CThemeListCtrl* list = GetThemeList();
    if (!list) return;
    const int count = list->GetItemCount();
    if (m_bAllChecked) {
        list->m_arrChecked.clear();
        for (int i = 0; i < count; ++i) {
            list->m_arrChecked.push_back(static_cast<UINT>(i));
            list->RedrawItems(i, i);
        }
    }
    if (m_bPrevAllChecked) {
        list->m_arrChecked.clear();
        if (count > 0) list->RedrawItems(0, count - 1);
    }
    const UINT state = m_bAllChecked ? LVIS_SELECTED : 0;
    // Each row's change reaches the list's owner at once, and the owner may destroy the list
    // (this header is part of it) in its handler.
    const CSenderWatch watch(m_life, m_hWnd);
    for (int i = 0; i < count; ++i) {
        list->SetItemState(i, state, LVIS_SELECTED);
        if (watch.Gone()) return;
    }
}

void CHeadCtrl::OnDestroy()
{
    CHeaderCtrl::OnDestroy();
    m_pSortItems.clear();
}
