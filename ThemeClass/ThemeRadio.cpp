// The skin radio button.
#include "ThemeRadio.h"

#include "DialogGroupPeers.h"
#include "ThemeDraw.h"

// BM_SETCHECK and BM_GETCHECK are answered here and do not reach the system button, so m_bChecked
// is the state that counts.
BEGIN_MESSAGE_MAP(CThemeRadio, CThemeMarkButton)
    ON_MESSAGE(WM_THEMERADIO_CLEARCHECK, OnClearCheck)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CThemeRadio::CThemeRadio() { ResetMarkSkin(0x6E3C14); }

CThemeRadio::~CThemeRadio() = default;

// ---- check state ----

LRESULT CThemeRadio::OnSetCheck(WPARAM wParam, LPARAM /*lParam*/)
{
    // A nonzero value checks. Only checking reaches the peers; unchecking touches no other radio.
    m_bChecked = wParam != 0;
    if (m_bChecked) ClearGroupPeers();
    return 0;
}

LRESULT CThemeRadio::OnGetCheck(WPARAM /*wParam*/, LPARAM /*lParam*/) { return m_bChecked; }

// The receiving end of ClearGroupPeers. It posts nothing itself, so clearing does not echo through
// the group, and an unchecked radio skips the repaint.
LRESULT CThemeRadio::OnClearCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (m_bChecked) {
        m_bChecked = FALSE;
        Invalidate(TRUE);
    }
    return 0;
}

// The messages are posted, not sent: a peer clears when it handles its message, so for a moment
// two radios of the group can report checked.
void CThemeRadio::ClearGroupPeers()
{
    CWnd* pParent = GetParent();
    if (!GetSafeHwnd() || !pParent || !pParent->GetSafeHwnd()) return;
    for (HWND hPeer : themeclass::DialogGroupPeers(pParent->m_hWnd, m_hWnd))
        ::PostMessageW(hPeer, WM_THEMERADIO_CLEARCHECK, 0, 0);
}

// ---- painting ----

int CThemeRadio::LookState() const { return m_bPushLike && m_bChecked ? THEME_STATE_PRESSED : m_nState; }

void CThemeRadio::OnPaint()
{
    CPaintDC dc(this);
    PaintFace(dc);
}

void CThemeRadio::PaintFace(HDC hDC)
{
    CRect rc;
    GetClientRect(&rc);
    SyncDisabledState();
    const int look = LookState();
    const bool checkedPushLike = m_bPushLike && m_bChecked;
    // A rounded box keeps the state's fill; only the bevel box takes the pressed fill.
    const bool bevel = m_nRadius <= 0;
    const COLORREF fill = bevel && checkedPushLike ? m_clrFill[THEME_STATE_PRESSED] : m_clrFill[m_nState];
    DrawFace(hDC, rc, fill, m_nState == THEME_STATE_PRESSED || checkedPushLike, look);
    const int markSize = Scale().Px(m_nMarkSize);
    // A push-like radio shows its check through the pressed look instead.
    if (!m_bPushLike) DrawMark(hDC, MarkRect(rc, markSize));
    DrawMarkCaption(hDC, rc, look, markSize);
}

void CThemeRadio::DrawMark(HDC hDC, const CRect& rcMark)
{
    if (m_nMarkMode == THEME_MARK_DRAWN) {
        DrawEllipse(hDC, rcMark, m_clrEdgeTL, RGB(255, 255, 255));
        if (m_bChecked) {
            CRect rcDot = rcMark;
            // The inset applies to all four sides: a 13 pixel mark with an inset of 3 holds a dot
            // of 7.
            rcDot.DeflateRect(Scale().Px(3), Scale().Px(3));
            DrawEllipse(hDC, rcDot, m_clrEdgeTL, m_clrMark);
        }
    } else if (m_nMarkMode == THEME_MARK_BITMAP) {
        DrawMarkBitmap(hDC, rcMark);
    }
}

// ---- mouse ----

void CThemeRadio::OnMouseMove(UINT nFlags, CPoint point)
{
    // Unlike the push button and check box, the radio asks for tracking even while disabled.
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    if (IsWindow()) TrackMouse();
    CButton::OnMouseMove(nFlags, point);
}

void CThemeRadio::OnLButtonDown(UINT nFlags, CPoint point)
{
    // OnLButtonUp reads this: a release selects only if the press began on this radio.
    m_bPressed = TRUE;
    CThemeMarkButton::OnLButtonDown(nFlags, point);
}

void CThemeRadio::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click is a press like any other.
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CThemeRadio::OnLButtonUp(UINT nFlags, CPoint point)
{
    // WindowFromPoint takes screen coordinates. The mouse is captured during a press, so a release
    // outside the window arrives here too, and then selects nothing.
    CPoint screen = point;
    ClientToScreen(&screen);
    if (::WindowFromPoint(screen) == m_hWnd && m_bPressed) {
        SetCheck(BST_CHECKED);
        Invalidate(FALSE);
        m_bChecked = TRUE;
    }
    // The state is settled before the base handler runs, so a parent that gets BN_CLICKED can read
    // the new check at once.
    m_bPressed = FALSE;
    CThemeMarkButton::OnLButtonUp(nFlags, point);
}
