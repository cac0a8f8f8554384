/*
 * Builds a combo box from an edit, a drop button and a list, and paints only the face and frame
 * itself. The combo's window is kept at face height; extra height it is given becomes the height
 * of the list. A click on the button starts a short timer that opens the list, and a choice there
 * closes it, moves the text to the edit and then tells the owner. A child that could not be
 * created, or is already destroyed, is a null pointer, so methods test for it before use.
 */
#include "ThemeCombo.h"

#include "ThemeLooks.h"

#include <algorithm>

namespace {

constexpr DWORD kOuterOnlyDropped = WS_HSCROLL | WS_VSCROLL | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME;
constexpr COLORREF kButtonFill = 0xFBD3C1;
constexpr COLORREF kButtonText = 0x5D3925;

} // namespace

BEGIN_MESSAGE_MAP(CThemeCombo, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_BN_CLICKED(THEME_COMBO_BUTTON_ID, OnButtonClicked)
    // The owner-drawn button reports a second click within the double-click time as a double
    // click; for the drop button it is one more click (a quick open and close).
    ON_BN_DOUBLECLICKED(THEME_COMBO_BUTTON_ID, OnButtonClicked)
    ON_CONTROL(LBN_SELCHANGE, THEME_COMBO_LIST_ID, OnListSelChange)
    ON_CONTROL(LBN_KILLFOCUS, THEME_COMBO_LIST_ID, OnListKillFocus)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeCombo::~CThemeCombo()
{
    // Destroying the window here lets OnDestroy run while the child pointers are still alive; in a
    // base class destructor they would be gone.
    if (IsWindow()) DestroyWindow();
}

BOOL CThemeCombo::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Scroll bars and system borders would make the client area smaller than the window, yet
    // OnSize compares FaceHeight with the window's height and also lays the children out by it in
    // client coordinates.
    return CWnd::Create(nullptr, nullptr, dwStyle & ~kOuterOnlyDropped, rect, pParentWnd, nID);
}

void CThemeCombo::SetText(const std::wstring& strText)
{
    if (m_pEdit) m_pEdit->SetText(strText);
}

std::wstring CThemeCombo::GetText() const { return m_pEdit ? m_pEdit->GetText() : std::wstring(); }

int CThemeCombo::AddString(const std::wstring& strText)
{
    // Before the window is created and after it is destroyed there is no list, and the text is not
    // kept.
    return m_pList ? m_pList->AddString(strText) : LB_ERR;
}

bool CThemeCombo::IsListOpen() const { return m_pList && m_pList->IsWindowVisible(); }

LRESULT CThemeCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The standard combo queries, answered from the drop list as the list-box ones.
    struct Query {
        UINT combo;
        UINT list;
    };
    // Only these reading queries are translated; other combo messages, such as CB_SETCURSEL, go on
    // to the base class.
    static const Query kQueries[] = {
        {CB_GETCURSEL, LB_GETCURSEL},     {CB_GETCOUNT, LB_GETCOUNT},       {CB_GETLBTEXT, LB_GETTEXT},
        {CB_GETLBTEXTLEN, LB_GETTEXTLEN}, {CB_GETITEMDATA, LB_GETITEMDATA},
    };
    // The text is the edit's, as in a standard combo.
    if ((message == WM_GETTEXT || message == WM_GETTEXTLENGTH || message == WM_SETTEXT) && m_pEdit)
        return m_pEdit->SendMessage(message, wParam, lParam);
    for (const Query& q : kQueries) {
        if (message != q.combo) continue;
        LRESULT answer = CB_ERR;
        if (m_pList) m_pList->AnswerListQuery(q.list, wParam, lParam, answer);
        return answer;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- children ----

int CThemeCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The children are made before the first WM_SIZE, which follows WM_CREATE and gives them their
    // real places, so the rectangles used at creation are provisional. A child that fails does not
    // stop the combo from being created.
    CreateEdit(static_cast<DWORD>(lpCreateStruct->style));
    CreateButton();
    CreateList();
    return 0;
}

void CThemeCombo::CreateEdit(DWORD dwComboStyle)
{
    DWORD style = WS_VISIBLE | WS_TABSTOP | ES_CENTER;
    // CBS_DROPDOWNLIST (3) contains the bit of CBS_DROPDOWN (2), so both bits must be compared: a
    // plain drop-down gives 2 and stays editable.
    if ((dwComboStyle & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST) style |= ES_READONLY;
    auto edit = std::make_unique<CThemeEdit>();
    edit->m_clrBack = m_clrBack;
    // The edit reaches m_pEdit only when fully set up; on failure the local pointer deletes it and
    // the member stays null.
    if (!edit->Create(style, CRect(0, 0, 40, 20), this, THEME_COMBO_EDIT_ID)) return;
    if (edit->m_pEdit) edit->ApplyBackColor();
    edit->m_nFontHeight = m_nFontHeight;
    edit->m_clrText = m_clrText;
    edit->m_bBold = m_bBold;
    edit->ApplyFont(m_nFontHeight, m_bBold);
    // The combo draws the bevel around the whole face, so the edit has none of its own.
    edit->m_nEdgeWidth = 0;
    m_pEdit = std::move(edit);
}

void CThemeCombo::CreateButton()
{
    auto button = std::make_unique<CThemeButton>();
    if (!button->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                        CRect(0, 0, Scale().Px(m_nButtonWidth), FaceHeight() - 2), this,
                        THEME_COMBO_BUTTON_ID))
        return;
    button->m_nFillMode = 1;
    // The same colours go to every state, so hovering or pressing does not change them.
    std::fill(std::begin(button->m_clrFill), std::end(button->m_clrFill), kButtonFill);
    std::fill(std::begin(button->m_clrText), std::end(button->m_clrText), kButtonText);
    button->m_nFontHeight = 12;
    button->m_bBold = TRUE;
    button->SetText(L"\u25BD");
    m_pButton = std::move(button);
}

void CThemeCombo::CreateList()
{
    auto list = std::make_unique<CThemeListBox>();
    list->m_bPopup = TRUE;
    if (!list->Create(WS_CHILD | WS_TABSTOP, CRect(0, 20, 100, 80), this, THEME_COMBO_LIST_ID)) return;
    // The list's notifications must arrive here for OnListSelChange and OnListKillFocus to run.
    list->SetNotifyWnd(this);
    // The looks are copied as they stand now, so they have to be set on the combo before its
    // window is created to be picked up here.
    list->m_nEdgeWidth = m_nEdgeWidth;
    list->m_clrEdgeTL = m_clrEdgeTL;
    list->m_clrEdgeBR = m_clrEdgeBR;
    list->m_clrLine = m_clrListLine;
    list->m_clrEmpty = m_clrListLine;
    list->LayoutScrollBar();
    list->m_nFontHeight = m_nFontHeight;
    list->m_bBold = m_bBold;
    list->m_nTextFormat = m_nListFormat;
    list->ShowWindow(SW_HIDE);
    m_pList = std::move(list);
}

// ---- size and face ----

void CThemeCombo::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx < 10 || cy < 10) return;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // Created 120 high with a face height of 24, the combo keeps 96 for the list, or MinListHeight
    // if that is more, and shrinks to 24. The WM_SIZE from that move finds the heights equal and
    // so leaves m_nListHeight alone.
    if (rcWindow.Height() != FaceHeight()) {
        m_nListHeight = std::max(rcWindow.Height() - FaceHeight(), MinListHeight());
        CRect rcInParent = rcWindow;
        if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rcInParent);
        // Produces a second WM_SIZE, which finds the face height.
        MoveWindow(rcInParent.left, rcInParent.top, rcInParent.Width(), FaceHeight(), TRUE);
    }
    // Read after the move, so this outer call also lays the children out in the shrunken client
    // area.
    CRect rc;
    GetClientRect(&rc);
    const int w = m_nEdgeWidth, h = FaceHeight(), b = Scale().Px(m_nButtonWidth);
    if (m_pEdit)
        m_pEdit->MoveWindow(CRect(rc.left + w, rc.top + w + 2, rc.right - w - b, rc.top + h - w), TRUE);
    if (m_pButton)
        m_pButton->MoveWindow(CRect(rc.right - w - b, rc.top + w, rc.right - w, rc.top + h - w), TRUE);
    if (m_pList) m_pList->MoveWindow(ListRect(), TRUE);
    Invalidate(FALSE);
}

// The rectangle is in screen coordinates, directly below the face and as wide as the combo.
CRect CThemeCombo::ListRect() const
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rc(rcWindow.left, rcWindow.top + FaceHeight(), rcWindow.right, 0);
    rc.bottom = rc.top + std::max(m_nListHeight, MinListHeight());
    // A list that would pass the bottom of the primary screen opens upwards instead. With a screen
    // 1080 high, a face from 976 to 1000 and a list of 200, the bottom would be 1200, so the list
    // takes 776 to 976.
    if (rc.bottom > GetSystemMetrics(SM_CYSCREEN)) {
        rc.bottom = rcWindow.top;
        rc.top = rc.bottom - std::max(m_nListHeight, MinListHeight());
    }
    return rc;
}

void CThemeCombo::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    rc.bottom = rc.top + FaceHeight();
    CBrush brush;
    brush.CreateSolidBrush(m_clrBack);
    const HGDIOBJ hOld = dc.SelectObject(&brush);
    dc.Rectangle(&rc);
    // The brush is destroyed before the paint DC, and GDI does not delete a brush that is still
    // selected.
    dc.SelectObject(hOld);
    DrawBevelRings(dc, rc, m_nEdgeWidth, m_clrEdgeTL, m_clrEdgeBR);
}

// ---- opening and closing ----

void CThemeCombo::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pEdit && m_pEdit->m_pEdit) m_pEdit->m_pEdit->SetFocus();
    CWnd::OnLButtonDown(nFlags, point);
}

void CThemeCombo::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Focus moving to the drop button leaves the list open, so that the click that follows finds
    // it visible and closes it; closed here, it would open again.
    const bool toButton = pNewWnd && m_pButton && pNewWnd->m_hWnd == m_pButton->m_hWnd;
    if (!toButton && IsListOpen()) CloseList();
}

void CThemeCombo::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == THEME_COMBO_OPEN_TIMER) {
        // A window timer repeats until it is killed, and this one is meant to fire once.
        KillTimer(THEME_COMBO_OPEN_TIMER);
        OpenList();
    }
    CWnd::OnTimer(nIDEvent);
}

void CThemeCombo::OnButtonClicked()
{
    if (!m_pList) return;
    // The list is opened from a later timer message, not inside the button's click. Another click
    // before the timer fires only restarts it, since the list is not visible yet.
    if (m_pList->IsWindowVisible())
        CloseList();
    else
        SetTimer(THEME_COMBO_OPEN_TIMER, 50, nullptr);
}

void CThemeCombo::OpenList()
{
    if (!m_pList) return;
    // The combo may have moved without a change of size since the last layout, so the place is
    // worked out again at each opening.
    m_pList->MoveWindow(ListRect(), TRUE);
    m_pList->ShowWindow(SW_SHOWNORMAL);
    // With the focus on the list, a click elsewhere takes it away and OnListKillFocus can close
    // the list.
    m_pList->SetFocus();
}

void CThemeCombo::CloseList()
{
    if (!m_pList) return;
    m_pList->ShowWindow(SW_HIDE);
    CWnd* pParent = GetParent();
    if (!pParent) return;
    CRect rc;
    m_pList->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    pParent->InvalidateRect(&rc, TRUE);
    // The focus must not stay with a hidden list. A caller that wants it elsewhere has to set it
    // after this call.
    pParent->SetFocus();
}

void CThemeCombo::OnListSelChange()
{
    if (!m_pList || m_pList->m_nSelected < 0 || !m_pList->m_pList) return;
    std::wstring text;
    m_pList->m_pList->GetText(m_pList->m_nSelected, text);
    // Comes after the text is read and before the edit takes the focus, because CloseList gives
    // the focus to the parent.
    CloseList();
    if (m_pEdit && m_pEdit->m_pEdit) {
        m_pEdit->SetText(text);
        m_pEdit->m_pEdit->SetFocus();
    }
    // The last step: the owner may destroy this combo, and the list with it, in its handler
    // (the list notices, see CThemeListBox::Notify).
    CWnd* pOwner = GetOwner();
    if (pOwner && pOwner->IsWindow())
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CThemeCombo::OnListKillFocus()
{
    // The list stays open only for a press on the drop button, whose click then closes it: the
    // focus goes to the button (the notification names the window that takes it) with the
    // pointer on it. The button's hover flag lags the pointer, and a click elsewhere in the
    // dialog may also hand the focus back to the button.
    const HWND hNewFocus = reinterpret_cast<HWND>(GetCurrentMessage()->lParam);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const bool pressOnButton =
        m_pButton && hNewFocus == m_pButton->m_hWnd && ::WindowFromPoint(cursor) == m_pButton->m_hWnd;
    // The test for an open list keeps a loss of focus that arrives after hiding from running
    // CloseList again.
    if (!pressOnButton && IsListOpen()) CloseList();
}

void CThemeCombo::OnDestroy()
{
    CWnd::OnDestroy();
    KillTimer(THEME_COMBO_OPEN_TIMER);
    // All windows are destroyed before any object is released, so a notification sent meanwhile
    // still finds valid pointers.
    for (CWnd* child : {static_cast<CWnd*>(m_pEdit.get()), static_cast<CWnd*>(m_pButton.get()),
                        static_cast<CWnd*>(m_pList.get())})
        if (child) child->DestroyWindow();
    // From here on the null tests apply: GetText returns an empty string and AddString returns
    // LB_ERR.
    m_pEdit.reset();
    m_pButton.reset();
    m_pList.reset();
}
