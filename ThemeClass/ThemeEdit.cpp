/*
 * Splits one edit control over two windows. CThemeEdit::Create stores the inner style and then
 * creates the outer window, whose OnCreate builds the inner CBaseEdit with its font and brush;
 * OnSize then fits it inside the border. From there text messages travel inward and notifications
 * outward through CThemeEdit::WindowProc, while OnCtlColor supplies the colours when the inner
 * edit paints. OnDestroy releases the inner edit and the brush, so code that may run before
 * creation or after destruction tests m_pEdit first.
 */
#include "ThemeEdit.h"

#include "ThemeLooks.h"

namespace {

// Styles the inner edit keeps for itself. The skin draws its own border, so the frame styles
// go to neither window.
constexpr DWORD kScrollStyles = WS_HSCROLL | WS_VSCROLL;
constexpr DWORD kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME;

// Picks the notifications that WindowProc repeats to the parent. Other codes go to the base class.
bool IsPassedOnCode(UINT code)
{
    switch (code) {
    case EN_SETFOCUS:
    case EN_KILLFOCUS:
    case EN_CHANGE:
    case EN_UPDATE:
    case EN_ERRSPACE:
    case EN_MAXTEXT:
    case EN_HSCROLL:
    case EN_VSCROLL: return true;
    default: return false;
    }
}

} // namespace

// ---- CBaseEdit ----

BEGIN_MESSAGE_MAP(CBaseEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CBaseEdit::~CBaseEdit()
{
    // The window must go while this object is still a CBaseEdit; in the base destructor virtual
    // calls no longer reach this class.
    if (IsWindow()) DestroyWindow();
}

BOOL CBaseEdit::PreTranslateMessage(MSG* pMsg)
{
    // TRUE ends the message here, so Alt with a character is not dispatched to the edit.
    if (pMsg->message == WM_SYSCHAR) return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

LRESULT CBaseEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tip goes first because handling the message may end in this window's destruction.
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CEdit::WindowProc(message, wParam, lParam);
}

// Makes the dialog manager hand over Tab, Enter and Escape, which OnChar depends on.
UINT CBaseEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CBaseEdit::OnSetFocus(CWnd* pOldWnd)
{
    m_strRestoreText = GetWindowText();
    CEdit::OnSetFocus(pOldWnd);
}

void CBaseEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // These virtual key codes equal the character codes 9, 13 and 27, so they can be compared with
    // nChar. The keys move the focus and do not reach the edit as text.
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        if (nChar == VK_ESCAPE) {
            // The text change reaches the skin edit's owner at once, which may destroy it.
            const CSenderWatch watch(m_life, m_hWnd);
            SetWindowText(m_strRestoreText);
            // No member may be touched once the window is gone, and GetParent below would do so.
            if (watch.Gone()) return;
        }
        if (CWnd* pParent = GetParent()) pParent->SetFocus();
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CBaseEdit::OnSize(UINT nType, int cx, int cy)
{
    CEdit::OnSize(nType, cx, cy);
    if (cx >= 8 && cy >= 8) m_tip.RefreshFor(this, 0);
}

void CBaseEdit::OnDestroy()
{
    CEdit::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

// ---- CThemeEdit ----

BEGIN_MESSAGE_MAP(CThemeEdit, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeEdit::~CThemeEdit()
{
    if (IsWindow()) DestroyWindow();
    if (m_hBackBrush) DeleteObject(m_hBackBrush);
}

BOOL CThemeEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Stored before the call below, because OnCreate runs inside it and reads this value.
    m_dwInnerStyle = dwStyle & ~kFrameStyles;
    return CWnd::Create(nullptr, nullptr, dwStyle & ~(kScrollStyles | kFrameStyles), rect, pParentWnd, nID);
}

void CThemeEdit::SetText(const std::wstring& strText)
{
    // Without an inner edit the text is dropped, not kept for later, so call this after Create.
    if (m_pEdit && m_pEdit->IsWindow()) m_pEdit->SetWindowText(strText);
}

std::wstring CThemeEdit::GetText() const
{
    return m_pEdit && m_pEdit->IsWindow() ? m_pEdit->GetWindowText() : std::wstring();
}

// Takes the unscaled height and scales it here. The arguments are not stored: a later
// ReloadForScale goes back to m_nFontHeight and m_bBold, so set those too if the change is to
// last.
void CThemeEdit::ApplyFont(int nHeight, BOOL bBold)
{
    m_font.DeleteObject();
    m_font.Attach(CreateSkinControlFont(themeclass::HostScaleOf(m_hWnd).Px(nHeight), bBold));
    if (m_pEdit && m_pEdit->IsWindow()) m_pEdit->SetFont(&m_font, FALSE);
}

void CThemeEdit::ReloadForScale()
{
    ApplyFont(m_nFontHeight, m_bBold);
    Invalidate(FALSE);
}

void CThemeEdit::ApplyBackColor()
{
    if (m_hBackBrush) DeleteObject(m_hBackBrush);
    m_hBackBrush = CreateSolidBrush(m_clrBack);
}

LRESULT CThemeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The text is the inner edit's: an owner reading or writing the skin edit's text the
    // standard way (GetDlgItemText, SetDlgItemText) reaches it.
    if ((message == WM_GETTEXT || message == WM_GETTEXTLENGTH || message == WM_SETTEXT) && m_pEdit &&
        m_pEdit->IsWindow())
        return ::SendMessageW(m_pEdit->m_hWnd, message, wParam, lParam);
    // The handle is compared as well as the ID, so another child with the same ID is not taken for
    // the inner edit.
    if (message == WM_COMMAND && LOWORD(wParam) == THEME_EDIT_INNER_ID && m_pEdit &&
        reinterpret_cast<HWND>(lParam) == m_pEdit->m_hWnd && IsPassedOnCode(HIWORD(wParam))) {
        // The parent hears the inner edit as this control.
        if (HWND hParent = ::GetParent(m_hWnd))
            ::SendMessageW(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), HIWORD(wParam)),
                           reinterpret_cast<LPARAM>(m_hWnd));
        // Nothing of this object is used after the send, since the parent may destroy the control
        // while handling it.
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

int CThemeEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_pEdit = std::make_unique<CBaseEdit>();
    // The size is provisional, as WM_SIZE follows WM_CREATE and OnSize sets the real one. If the
    // inner edit cannot be made, the control still succeeds as a painted face without text.
    if (!m_pEdit->Create(m_dwInnerStyle | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 40, 20), this,
                         THEME_EDIT_INNER_ID))
        m_pEdit.reset();
    ApplyFont(m_nFontHeight, m_bBold);
    if (m_pEdit) ApplyBackColor();
    return 0;
}

void CThemeEdit::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx < 10 || cy < 10) return;
    if (m_pEdit && m_pEdit->IsWindow()) {
        const int w = m_nEdgeWidth;
        // With an edge of 1, a 100 x 24 control puts the edit at (1, 3) with size 98 x 20: the
        // extra 2 pixels are above the text.
        m_pEdit->MoveWindow(w, w + 2, cx - 2 * w, cy - 2 * w - 2, TRUE);
    }
    Invalidate(FALSE);
}

void CThemeEdit::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_clrBack);
    DrawBevelRings(dc, rc, m_nEdgeWidth, m_clrEdgeTL, m_clrEdgeBR);
}

HBRUSH CThemeEdit::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const HBRUSH hDefault = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    if (!m_pEdit || !pWnd || pWnd->m_hWnd != m_pEdit->m_hWnd) return hDefault;
    pDC->SetTextColor(m_clrText);
    pDC->SetBkColor(m_clrBack);
    // The brush stays owned by m_hBackBrush; Windows does not free a brush returned from this
    // message.
    return KeepSolidBrush(m_hBackBrush, m_clrBack);
}

void CThemeEdit::OnDestroy()
{
    CWnd::OnDestroy();
    if (m_pEdit) {
        // A parent gets WM_DESTROY before its children are destroyed, so the inner window still
        // exists here.
        m_pEdit->DestroyWindow();
        m_pEdit.reset();
    }
    if (m_hBackBrush) {
        DeleteObject(m_hBackBrush);
        // Cleared so that the destructor does not delete the same brush again.
        m_hBackBrush = nullptr;
    }
}
