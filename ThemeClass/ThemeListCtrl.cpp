// The skin list control: creation, mouse, notifications and release.
#include "ThemeListCtrl.h"

#include "SkinFont.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr DWORD kReportOwnerDraw = LVS_REPORT | LVS_OWNERDRAWFIXED; // 0x401
// Hidden until a cell is edited: ES_CENTER, and a drop-down combo with a vertical scroll bar.
constexpr DWORD kEditStyle = WS_CHILD | ES_CENTER;
constexpr DWORD kComboStyle = WS_CHILD | WS_VSCROLL | CBS_DROPDOWN;

} // namespace

BEGIN_MESSAGE_MAP(CThemeListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGING, OnItemChange)
    ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, OnItemChange)
    ON_EN_KILLFOCUS(THEME_LIST_EDIT_ID, OnEditKillFocus)
    ON_CBN_SELCHANGE(THEME_LIST_COMBO_ID, OnComboSelChange)
    ON_CONTROL(CBN_KILLFOCUS, THEME_LIST_COMBO_ID, OnComboKillFocus)
END_MESSAGE_MAP()

CThemeListCtrl::~CThemeListCtrl()
{
    // While the object is whole, so WM_DESTROY runs this class's clean-up.
    if (IsWindow()) DestroyWindow();
    if (m_hEditorBrush) ::DeleteObject(m_hEditorBrush);
}

BOOL CThemeListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CListCtrl::Create(dwStyle | kReportOwnerDraw, rect, pParentWnd, nID);
}

BOOL CThemeListCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    return Create(dwStyle, rect, pParentWnd, nID);
}

int CThemeListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    if (GetHeaderCtrl()) {
        m_header.m_clrFill = 0x1A0C00;
        m_header.m_clrFrame = 0x6E3E1C;
        m_header.m_clrText = 0xFFFFFF;
    }
    m_columnScale = Scale();
    CreateSkinFont(m_fontList, m_columnScale.Px(m_nRowHeight), 100);
    SetFont(&m_fontList, TRUE);
    CreateSkinFont(m_fontEditor, m_columnScale.Px(m_nFontHeight), 100);
    if (!m_pEdit) {
        auto edit = std::make_unique<CEdit>();
        if (edit->CreateEx(WS_EX_CLIENTEDGE, L"EDIT", nullptr, kEditStyle, CRect(0, 0, 10, 10), this,
                           THEME_LIST_EDIT_ID)) {
            edit->SetFont(&m_fontEditor, TRUE);
            m_pEdit = std::move(edit);
        }
    }
    if (!m_pCombo) {
        auto combo = std::make_unique<CComboBox>();
        if (combo->Create(kComboStyle, CRect(0, 0, 10, 10), this, THEME_LIST_COMBO_ID)) {
            combo->SetFont(&m_fontEditor, TRUE);
            m_pCombo = std::move(combo);
        }
    }
    RequestRowHeight();
    return 0;
}

void RequestListLayout(HWND hList)
{
    RECT rc{};
    if (!hList || !::GetWindowRect(hList, &rc)) return;
    // A size change at the current size: the list view takes it for a resize, so it measures
    // its rows again (the known way to get a new WM_MEASUREITEM) and sends its header
    // HDM_LAYOUT. A SetWindowPos with SWP_FRAMECHANGED and no size change lays nothing out
    // under Wine.
    WINDOWPOS pos{};
    pos.hwnd = hList;
    pos.cx = rc.right - rc.left;
    pos.cy = rc.bottom - rc.top;
    pos.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER; // 0x216
    ::SendMessageW(hList, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void CThemeListCtrl::RequestRowHeight() { RequestListLayout(m_hWnd); }

int CThemeListCtrl::InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    const int width = nWidth == -1 ? nWidth : m_columnScale.Px(nWidth);
    return CListCtrl::InsertColumn(nCol, lpszColumnHeading, nFormat, width, nSubItem);
}

void CThemeListCtrl::ApplyFonts()
{
    const themeclass::DisplayScale scale = Scale();
    CreateSkinFont(m_fontList, scale.Px(m_nRowHeight), 100);
    CreateSkinFont(m_fontEditor, scale.Px(m_nFontHeight), 100);
    if (!GetSafeHwnd()) return;
    SetFont(&m_fontList, TRUE);
    for (CWnd* editor : {static_cast<CWnd*>(m_pEdit.get()), static_cast<CWnd*>(m_pCombo.get())})
        if (editor && editor->GetSafeHwnd()) editor->SetFont(&m_fontEditor, TRUE);
    RequestRowHeight();
}

void CThemeListCtrl::ReloadForScale()
{
    if (!GetSafeHwnd()) return;
    const themeclass::DisplayScale scale = Scale();
    if (scale != m_columnScale) {
        CHeaderCtrl* header = GetHeaderCtrl();
        const int columns = header ? header->GetItemCount() : 0;
        // Through 96-DPI pixels, so a width the user dragged keeps its share.
        for (int c = 0; c < columns; ++c)
            ListView_SetColumnWidth(m_hWnd, c, scale.Px(m_columnScale.ToBase(GetColumnWidth(c))));
        m_columnScale = scale;
    }
    ApplyFonts();
    Invalidate(TRUE);
}

void CThemeListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    LOGFONTW lf{};
    if (m_fontList.GetSafeHandle()) m_fontList.GetLogFont(&lf);
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(std::abs(lf.lfHeight));
}

void CThemeListCtrl::OnDestroy()
{
    CListCtrl::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this);
    m_arrCellColors.clear();
    m_arrRowColors.clear();
    CHeaderCtrl* header = GetHeaderCtrl();
    if (m_header.GetSafeHwnd() && header && header->GetSafeHwnd() == m_header.GetSafeHwnd())
        m_header.UnsubclassWindow();
    m_arrChecked.clear();
    if (m_bCheckBitmap) m_bmpCheck.DeleteObject();
    for (CWnd* editor : {static_cast<CWnd*>(m_pEdit.get()), static_cast<CWnd*>(m_pCombo.get())})
        if (editor) editor->DestroyWindow();
    m_pEdit.reset();
    m_pCombo.reset();
    m_arrColumns.clear();
    if (m_hEditorBrush) ::DeleteObject(m_hEditorBrush);
    m_hEditorBrush = nullptr;
}

BOOL CThemeListCtrl::IsChecked(int nRow) const
{
    return std::find(m_arrChecked.begin(), m_arrChecked.end(), static_cast<UINT>(nRow)) != m_arrChecked.end();
}

void CThemeListCtrl::SetChecked(int nRow, BOOL bChecked)
{
    m_arrChecked.erase(std::remove(m_arrChecked.begin(), m_arrChecked.end(), static_cast<UINT>(nRow)),
                       m_arrChecked.end());
    if (bChecked) m_arrChecked.push_back(static_cast<UINT>(nRow));
    RedrawRow(nRow);
}

ST_COLUMN_INFO CThemeListCtrl::ColumnInfo(int nCol) const
{
    if (nCol < 0 || static_cast<size_t>(nCol) >= m_arrColumns.size()) return ST_COLUMN_INFO();
    return m_arrColumns[static_cast<size_t>(nCol)];
}

BOOL CThemeListCtrl::CellFromPoint(CPoint point, int& nRow, int& nCol) const
{
    nRow = -1;
    nCol = -1;
    LVHITTESTINFO info{};
    info.pt = point;
    if (SubItemHitTest(&info) < 0 || info.iItem < 0 || !(info.flags & LVHT_ONITEM)) return FALSE;
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || info.iSubItem < 0 || info.iSubItem >= header->GetItemCount()) return FALSE;
    nRow = info.iItem;
    nCol = info.iSubItem;
    return TRUE;
}

void CThemeListCtrl::RedrawRow(int nRow)
{
    if (nRow >= 0 && nRow < GetItemCount()) RedrawItems(nRow, nRow);
}

int CThemeListCtrl::CheckBoxRowAt(CPoint point) const
{
    int row = -1;
    int col = -1;
    if (!m_bCheckBoxes || !CellFromPoint(point, row, col) || col != 0) return -1;
    const CRect cell = CellRect(row, 0);
    const CRect box = ListCheckBoxRect(kListCheckHit, cell.left, cell.top, Scale());
    return box.PtInRect(point) ? row : -1;
}

void CThemeListCtrl::OnLButtonDown(UINT nFlags, CPoint point) { PressAt(nFlags, point); }

void CThemeListCtrl::PressAt(UINT nFlags, CPoint point)
{
    if (m_ptPressed.x >= 0) ReleasePressedCell(); // a press whose end never came here
    int row = -1;
    int col = -1;
    if (CellFromPoint(point, row, col) && ColumnInfo(col).nKind == LIST_COLUMN_BUTTON) {
        m_ptPressed = CPoint(col, row);
        RedrawRow(row);
    }
    const int boxRow = CheckBoxRowAt(point);
    // The list view's own press handling may send the click (NM_CLICK) before it returns. A
    // double click comes here too, and goes on as a press.
    const CSenderWatch watch(m_life, m_hWnd);
    m_bInMouseButton = TRUE;
    DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    if (watch.Gone()) return;
    m_bInMouseButton = FALSE;
    HoldPress();
    // A click on a check box toggles that row's check and nothing else; any other click
    // selects, edits or presses without touching a check.
    if (boxRow >= 0)
        SetChecked(boxRow, !IsChecked(boxRow));
    else if (!m_bEditOnDblClk)
        StartEditAt(point);
}

void CThemeListCtrl::HoldPress()
{
    if (m_ptPressed.x < 0) return;
    // The list view either followed the press to its release itself (the button is up, and a
    // click on the cell would have ended the press) or left it to us: then the release comes
    // here wherever it happens.
    if (::GetKeyState(VK_LBUTTON) >= 0) {
        ReleasePressedCell();
    } else if (::GetCapture() != m_hWnd) {
        SetCapture();
        m_bPressCaptured = TRUE;
    }
}

void CThemeListCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (m_ptPressed.x >= 0) {
        int row = -1;
        int col = -1;
        if (!CellFromPoint(point, row, col) || CPoint(col, row) != m_ptPressed) ReleasePressedCell();
    }
    const CSenderWatch watch(m_life, m_hWnd);
    m_bInMouseButton = TRUE;
    Default(); // the list view reports the click here (NM_CLICK)
    if (watch.Gone()) return;
    m_bInMouseButton = FALSE;
    if (m_ptPressed.x >= 0) ReleasePressedCell();
    if (m_bPressCaptured) {
        m_bPressCaptured = FALSE;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
}

void CThemeListCtrl::OnCaptureChanged(CWnd* pWnd)
{
    m_bPressCaptured = FALSE;
    // Another window took the mouse (a message box, a drag elsewhere): no release will come.
    if (!m_bInMouseButton && m_ptPressed.x >= 0 && pWnd != this) ReleasePressedCell();
    CListCtrl::OnCaptureChanged(pWnd);
}

void CThemeListCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A quick second click on a check box is one more click on it.
    const int boxRow = CheckBoxRowAt(point);
    int row = -1;
    int col = -1;
    // A quick second press on a button cell is a press like any other.
    if (boxRow < 0 && CellFromPoint(point, row, col) && ColumnInfo(col).nKind == LIST_COLUMN_BUTTON) {
        PressAt(nFlags, point);
        return;
    }
    const CSenderWatch watch(m_life, m_hWnd);
    if (boxRow >= 0)
        SetChecked(boxRow, !IsChecked(boxRow));
    else if (m_bEditOnDblClk)
        StartEditAt(point); // may end an open editor, which notifies the parent
    if (watch.Gone()) return;
    CListCtrl::OnLButtonDblClk(nFlags, point);
}

void CThemeListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) && m_ptPressed.x >= 0) {
        int row = -1;
        int col = -1;
        CellFromPoint(point, row, col);
        if (col != m_ptPressed.x || row != m_ptPressed.y) ReleasePressedCell();
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if ((point.x > rcClient.right || point.y > rcClient.bottom) && GetParent()) {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        GetParent()->ScreenToClient(&rcWindow);
        GetParent()->InvalidateRect(&rcWindow, TRUE);
    }
    CListCtrl::OnMouseMove(nFlags, point);
}

void CThemeListCtrl::ReleasePressedCell()
{
    const int row = m_ptPressed.y;
    m_ptPressed = CPoint(-1, -1);
    RedrawRow(row);
}

void CThemeListCtrl::OnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    *pResult = 0;
    const bool pressed = m_ptPressed.x >= 0;
    const BOOL alive = pressed ? NotifyParent(NM_THEMELIST_BUTTONCLICK, m_ptPressed.y, m_ptPressed.x)
                               : NotifyParent(NM_THEMELIST_CLICK, click->iItem, click->iSubItem);
    if (alive && pressed) ReleasePressedCell();
}

BOOL CThemeListCtrl::OnItemChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0; // never refuse a change
    return m_bMovingRows;
}

BOOL CThemeListCtrl::NotifyParent(int nCode, int nItem, int nSubItem)
{
    CWnd* parent = GetParent();
    if (!parent || !parent->GetSafeHwnd()) return TRUE;
    NMLISTVIEW notice{}; // complete and zero-filled: parents read the list view's full record
    notice.hdr.hwndFrom = m_hWnd;
    notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notice.hdr.code = static_cast<UINT>(nCode);
    notice.iItem = nItem;
    notice.iSubItem = nSubItem;
    const CSenderWatch watch(m_life, m_hWnd);
    ::SendMessageW(parent->GetSafeHwnd(), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
    return !watch.Gone();
}

BOOL CThemeListCtrl::EndEditBeforeScroll()
{
    // The rows move under an open editor, which would then stand over another row's cell.
    const CSenderWatch watch(m_life, m_hWnd);
    CloseEditors();
    return !watch.Gone();
}

BOOL CThemeListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (!EndEditBeforeScroll()) return TRUE;
    return CListCtrl::OnMouseWheel(nFlags, zDelta, pt);
}

void CThemeListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    if (!EndEditBeforeScroll()) return;
    const CSenderWatch watch(m_life, m_hWnd);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_VSCROLL, nSBCode,
                            reinterpret_cast<LPARAM>(pScrollBar ? pScrollBar->m_hWnd : nullptr));
    if (watch.Gone()) return;
    CListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CThemeListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    if (!EndEditBeforeScroll()) return;
    const CSenderWatch watch(m_life, m_hWnd);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_HSCROLL, nSBCode,
                            reinterpret_cast<LPARAM>(pScrollBar ? pScrollBar->m_hWnd : nullptr));
    if (watch.Gone()) return;
    CListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

BOOL CThemeListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        if (m_pEdit && m_pEdit->IsWindowVisible())
            EndEdit();
        else if (m_pCombo && m_pCombo->IsWindowVisible())
            EndComboEdit();
        return TRUE; // Enter never reaches the dialog
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}
