/*
 * Shows a list whose rows are drawn by one window while a narrow inner list box stores the items
 * and serves as the scroll bar. The inner list's scroll position is the first row shown, and
 * TopIndex, ContentArea and RowHeight turn it into the geometry that both HitTest and DrawRows
 * use. The selection is kept apart, in m_nSelected. Scrolling reaches the outer window as a posted
 * WM_VSCROLL, which repaints the rows. Events go to the receiver through Notify, which may end in
 * this list's destruction, so callers stop when it returns false.
 */
#include "ThemeListBox.h"

#include "GdiScope.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"

#include <algorithm>

using themeclass::ScopedBrush;
using themeclass::ScopedFont;
using themeclass::ScopedPen;
using themeclass::ScopedSelect;

namespace {

// DrawRows passes strips that can be empty, such as a margin of 0; those are skipped before a
// brush is made.
void FillSolid(HDC hDC, const RECT& rc, COLORREF clr)
{
    if (rc.left >= rc.right || rc.top >= rc.bottom) return;
    ScopedBrush brush(CreateSolidBrush(clr));
    FillRect(hDC, &rc, brush.get());
}

} // namespace

LRESULT CThemeInnerList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Posted, not sent: the outer window handles it after the inner list has moved, so its repaint
    // reads the new position.
    if (message == WM_VSCROLL)
        if (HWND hParent = ::GetParent(m_hWnd)) ::PostMessageW(hParent, WM_VSCROLL, wParam, lParam);
    return CListBox::WindowProc(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(CThemeListBox, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeListBox::CThemeListBox()
    : m_clrText(GetSysColor(COLOR_WINDOWTEXT)), m_clrSelText(GetSysColor(COLOR_HIGHLIGHTTEXT))
{
}

CThemeListBox::~CThemeListBox()
{
    if (IsWindow()) DestroyWindow();
}

BOOL CThemeListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Set before the window exists, so messages during creation already have a receiver. The ID is
    // kept in m_nNotifyID because a pop-up window is created with ID 0 and still has to report
    // under nID.
    SetNotifyWnd(pParentWnd);
    m_nNotifyID = nID;
    if (!m_bPopup) return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
    // A pop-up, owned by the parent: never a child as well, and without an ID.
    return CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, (dwStyle & ~WS_CHILD) | WS_POPUP, rect, pParentWnd,
                    0);
}

BOOL CThemeListBox::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (m_bPopup) {
        cs.style = (cs.style & ~WS_CHILD) | WS_POPUP;
        // For a window that is not a child this field is a menu handle, so a control ID must not
        // be left in it.
        cs.hMenu = nullptr;
    }
    return CWnd::PreCreateWindow(cs);
}

// Keeps the handle beside the pointer, since Notify works by handle. Call it again if the
// receiver's window is created anew; a null pointer turns notifications off.
void CThemeListBox::SetNotifyWnd(CWnd* pWnd)
{
    m_pNotifyWnd = pWnd;
    m_hNotifyWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

// Returns false only if this list went away while the receiver handled the message; the caller
// must then return without touching a member. With no receiver it returns true, as nothing can
// have happened.
bool CThemeListBox::Notify(UINT nCode, HWND hWndParam)
{
    // By handle: the object behind m_pNotifyWnd may be gone with its window.
    if (!m_hNotifyWnd || !::IsWindow(m_hNotifyWnd)) return true;
    const CSenderWatch watch(m_life, m_hWnd);
    ::SendMessageW(m_hNotifyWnd, WM_COMMAND, MAKEWPARAM(m_nNotifyID, nCode),
                   reinterpret_cast<LPARAM>(hWndParam));
    return !watch.Gone();
}

// The inner list is shown just when the rows overflow and the bar is wanted. Run it after a change
// to the item count, the row height or the size.
void CThemeListBox::UpdateScrollBarShown()
{
    if (!m_pList || !m_pList->IsWindow()) return;
    const bool show = ItemsOverflow() && m_bShowScrollBar;
    // Reads the window's own style bit; IsWindowVisible would also say no while a parent is
    // hidden, and the comparison would go wrong.
    const bool shown = (m_pList->GetStyle() & WS_VISIBLE) != 0;
    if (shown != show) m_pList->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int CThemeListBox::TopIndex() const
{
    return m_pList && m_pList->IsWindow() ? ::GetScrollPos(m_pList->m_hWnd, SB_VERT) : 0;
}

int CThemeListBox::ItemCount() const { return m_pList && m_pList->IsWindow() ? m_pList->GetCount() : 0; }

// The inner list's own row height wins, so drawing and scrolling agree. The scaled m_nItemHeight
// serves when there is no inner list or it reports an error.
int CThemeListBox::RowHeight() const
{
    const int itemHeight = themeclass::HostScaleOf(m_hWnd).Px(m_nItemHeight);
    if (!m_pList || !m_pList->IsWindow()) return itemHeight;
    const int h = m_pList->GetItemHeight(0);
    return h > 0 ? h : itemHeight;
}

void CThemeListBox::ReloadForScale()
{
    // An empty list is left alone here; AddString sets the height at the current scale when an
    // item arrives.
    if (m_pList && m_pList->IsWindow() && ItemCount() > 0)
        m_pList->SetItemHeight(0, static_cast<UINT>(themeclass::HostScaleOf(m_hWnd).Px(m_nItemHeight)));
    UpdateScrollBarShown();
    Invalidate(FALSE);
}

int CThemeListBox::AddString(const std::wstring& strText)
{
    if (!m_pList || !m_pList->IsWindow()) return LB_ERR;
    const int index = m_pList->AddString(strText.c_str());
    // LB_ERR and LB_ERRSPACE are both negative and go back to the caller unchanged.
    if (index < 0) return index;
    // Item data chooses the text colour in DrawRows, and 0 is the normal one. Set other data after
    // adding.
    m_pList->SetItemData(index, 0);
    // In a list without variable row heights, index 0 stands for the height of all rows.
    m_pList->SetItemHeight(0, static_cast<UINT>(themeclass::HostScaleOf(m_hWnd).Px(m_nItemHeight)));
    UpdateScrollBarShown();
    Invalidate(FALSE);
    return index;
}

// A client height of 102 with an edge of 1 leaves 100: five rows of 20 just fit, a sixth
// overflows.
bool CThemeListBox::ItemsOverflow() const
{
    CRect rc;
    GetClientRect(&rc);
    return rc.Height() - 2 * m_nEdgeWidth < RowHeight() * ItemCount();
}

// The area inside the border, less the scroll bar's strip when the bar is shown. Hit testing and
// drawing both start from it, so they stay aligned.
CRect CThemeListBox::ContentArea() const
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(m_nEdgeWidth, m_nEdgeWidth);
    if (ItemsOverflow() && m_bShowScrollBar) rc.right -= THEME_LISTBOX_SCROLL_WIDTH;
    return rc;
}

void CThemeListBox::LayoutScrollBar()
{
    if (!m_pList || !m_pList->IsWindow()) return;
    CRect rc;
    GetClientRect(&rc);
    const int w = m_nEdgeWidth;
    m_pList->MoveWindow(rc.right - w - THEME_LISTBOX_SCROLL_WIDTH, rc.top + w, THEME_LISTBOX_SCROLL_WIDTH,
                        rc.Height() - 2 * w, TRUE);
    UpdateScrollBarShown();
}

// Returns an item index, or -1 for no row. With the area starting at 1, rows of 20 and item 3 on
// top, y = 45 falls in the third row (41..60) and gives item 5. The side margins count as part of
// the row, and a row cut off at the bottom can still be hit.
int CThemeListBox::HitTest(CPoint point) const
{
    const int top = TopIndex();
    if (top < 0) return -1;
    const CRect area = ContentArea();
    const int h = RowHeight();
    const int count = ItemCount();
    for (int k = 0; k < count && area.top + k * h < area.bottom; ++k) {
        const int rowTop = area.top + k * h;
        if (point.x >= area.left && point.x <= area.right && point.y >= rowTop && point.y <= rowTop + h - 1)
            return top + k < count ? top + k : -1;
    }
    return -1;
}

// Gives an empty rectangle for an item above the top row or out of range. An item below the
// visible area still gets its computed place. The height of h - 1 leaves out the separator line,
// which looks the same whether the row is selected or not.
CRect CThemeListBox::ItemRect(int nItem) const
{
    const int top = TopIndex();
    if (top < 0 || nItem < top || nItem < 0 || nItem >= ItemCount()) return CRect(0, 0, 0, 0);
    const CRect area = ContentArea();
    const int h = RowHeight();
    const int rowTop = area.top + (nItem - top) * h;
    return CRect(area.left, rowTop, area.right, rowTop + h - 1);
}

// Has to cover the whole face itself, since OnEraseBkgnd erases nothing: rows, the space below
// them, both margins, then the border. The border comes last because a partly visible last row is
// painted past the bottom of the area.
void CThemeListBox::DrawRows(HDC hDC, const RECT& rcClient)
{
    const themeclass::DisplayScale scale = themeclass::HostScaleOf(m_hWnd);
    ScopedFont font(CreateSkinControlFont(scale.Px(m_nFontHeight), m_bBold));
    ScopedPen pen(CreatePen(PS_SOLID, 1, m_clrLine));
    ScopedSelect selectFont(hDC, font.get());
    ScopedSelect selectPen(hDC, pen.get());
    SetBkMode(hDC, TRANSPARENT);

    const CRect area = ContentArea();
    const int h = RowHeight();
    const int count = ItemCount();
    int index = TopIndex();
    CRect row(area.left + scale.Px(m_nMarginLeft), area.top, area.right - scale.Px(m_nMarginRight),
              area.top + h);
    // Without an inner list the count is 0, so the loop body can use m_pList untested.
    for (; index < count && row.top < area.bottom; ++index, row.OffsetRect(0, h)) {
        const bool selected = index == m_nSelected;
        const DWORD_PTR data = m_pList->GetItemData(index);
        // The stripe follows the item index, not the screen row, so a row keeps its colour while
        // scrolling.
        FillSolid(hDC, row, selected ? m_clrSelBack : m_clrRow[index % 2]);
        // Selection beats item data; otherwise 0 and 1 have their own colours and other values
        // share one.
        SetTextColor(hDC, selected    ? m_clrSelText
                          : data == 0 ? m_clrText
                          : data == 1 ? m_clrText1
                                      : m_clrTextOther);
        MoveToEx(hDC, row.left, row.bottom - 1, nullptr);
        LineTo(hDC, row.right, row.bottom - 1);
        std::wstring text;
        m_pList->GetText(index, text);
        RECT rcText = row;
        DrawTextW(hDC, text.c_str(), static_cast<int>(text.size()), &rcText, m_nTextFormat | DT_SINGLELINE);
    }
    if (row.top < area.bottom) FillSolid(hDC, CRect(row.left, row.top, row.right, area.bottom), m_clrEmpty);
    FillSolid(hDC, CRect(area.left, area.top, row.left, area.bottom), m_clrEmpty);
    FillSolid(hDC, CRect(row.right, area.top, area.right, area.bottom), m_clrEmpty);
    DrawBevelRings(hDC, rcClient, m_nEdgeWidth, m_clrEdgeTL, m_clrEdgeBR);
}

LRESULT CThemeListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    if (message == WM_COMMAND && m_pList && reinterpret_cast<HWND>(lParam) == m_pList->m_hWnd) {
        // Of the inner list's notifications, these two are repeated to the receiver, with this
        // control's handle in place of the inner one.
        if (HIWORD(wParam) == LBN_SELCANCEL && !Notify(LBN_SELCANCEL, m_hWnd)) return 0;
        // LBN_ERRSPACE is negative while HIWORD is unsigned, so without the cast they would never
        // be equal.
        if (HIWORD(wParam) == static_cast<WORD>(LBN_ERRSPACE) &&
            !Notify(static_cast<WORD>(LBN_ERRSPACE), m_hWnd))
            return 0;
    }
    LRESULT answer = 0;
    if (AnswerListQuery(message, wParam, lParam, answer)) return answer;
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CThemeListBox::AnswerListQuery(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    // An owner that reads the list the standard way gets what the list shows: the selection is
    // this control's, the items are the inner list's.
    switch (message) {
    case LB_GETCURSEL:
        // m_nSelected is checked against the current count, so an index past the last item reads
        // as no selection.
        answer = m_nSelected >= 0 && m_nSelected < ItemCount() ? m_nSelected : LB_ERR;
        return true;
    case LB_GETCOUNT:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_GETITEMDATA:
        answer = m_pList && m_pList->IsWindow() ? ::SendMessageW(m_pList->m_hWnd, message, wParam, lParam)
                                                : LB_ERR;
        return true;
    default: return false;
    }
}

int CThemeListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Handed to m_pList only once its window exists. If creation fails the control still comes up,
    // as an empty list whose AddString returns LB_ERR.
    auto list = std::make_unique<CThemeInnerList>();
    if (list->Create(WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT, CRect(10, 10, 30, 30), this,
                     THEME_LISTBOX_INNER_ID)) {
        // Starts hidden; UpdateScrollBarShown brings it up when the rows overflow.
        list->ShowWindow(SW_HIDE);
        m_pList = std::move(list);
    }
    return 0;
}

void CThemeListBox::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx <= 20 || cy <= 20) return;
    LayoutScrollBar();
    m_tip.RefreshFor(this, 0);
}

void CThemeListBox::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawRows(dc, rc);
}

// DrawRows covers the face, so erasing first would only add flicker.
BOOL CThemeListBox::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CThemeListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    // False means the list is gone, and the base handler must not run on it.
    if (!TakeFocus()) return;
    CWnd::OnLButtonDown(nFlags, point);
}

bool CThemeListBox::TakeFocus()
{
    // Taking the focus tells the receiver at once (LBN_SETFOCUS), which may destroy this list.
    const CSenderWatch watch(m_life, m_hWnd);
    SetFocus();
    return !watch.Gone();
}

void CThemeListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int hit = HitTest(point);
    if (hit >= 0) {
        // Taken before m_nSelected changes, or the old row would keep its highlight. With no
        // selection it is empty.
        const CRect oldRow = ItemRect(m_nSelected);
        m_nSelected = hit;
        InvalidateRect(&oldRow, FALSE);
        const CRect newRow = ItemRect(hit);
        InvalidateRect(&newRow, FALSE);
    }
    // Sent on any button release, also outside the rows or on the row already selected, so the
    // receiver should ask for the selection and not assume a change.
    if (!Notify(LBN_SELCHANGE, m_hWnd)) return;
    CWnd::OnLButtonUp(nFlags, point);
}

void CThemeListBox::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click outside the rows sends nothing and goes on to the base class.
    if (HitTest(point) >= 0 && !Notify(LBN_DBLCLK, m_hWnd)) return;
    CWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CThemeListBox::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_pList && m_pList->IsWindow()) {
        // Fine wheels and touchpads send parts of a step: they add up to whole steps. A turn the
        // other way starts afresh, so that its first whole step is not eaten by the rest.
        if ((zDelta < 0 && m_nWheelRest > 0) || (zDelta > 0 && m_nWheelRest < 0)) m_nWheelRest = 0;
        m_nWheelRest += zDelta;
        // Three turns of 40 add up to 120, which is one step with rest 0. Division rounds toward
        // zero, so -50 gives no step and stays as the rest.
        const int steps = m_nWheelRest / WHEEL_DELTA;
        m_nWheelRest -= steps * WHEEL_DELTA;
        const int before = m_pList->GetTopIndex();
        // A positive turn moves up, hence the subtraction. Only the upper end is limited here; the
        // list limits the lower one, which is why its top is read back afterwards.
        const int top = std::max(0, before - steps);
        if (top != before) {
            m_pList->SetTopIndex(top);
            // Compared with the list's own top, which the scroll bar moves as well.
            if (m_pList->GetTopIndex() != before) Invalidate(FALSE);
            m_nWheelTop = m_pList->GetTopIndex();
        }
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CThemeListBox::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    // Also reached through the message the inner list posts, so using the scroll bar brings the
    // focus to this window.
    if (!TakeFocus()) return;
    Invalidate(FALSE);
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CThemeListBox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // Here lParam names the window that lost the focus, not this control. The result can be
    // ignored because nothing follows.
    Notify(LBN_SETFOCUS, pOldWnd ? pOldWnd->m_hWnd : nullptr);
}

void CThemeListBox::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Notify(LBN_KILLFOCUS, pNewWnd ? pNewWnd->m_hWnd : nullptr);
}

void CThemeListBox::OnDestroy()
{
    CWnd::OnDestroy();
    if (m_pList) {
        // The children still exist during the parent's WM_DESTROY. Clearing the pointer afterwards
        // makes later calls see an empty list.
        m_pList->DestroyWindow();
        m_pList.reset();
    }
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}
