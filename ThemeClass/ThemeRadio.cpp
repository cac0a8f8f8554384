// The skin radio button.
#include "ThemeRadio.h"

#include "ThemeDraw.h"

BEGIN_MESSAGE_MAP(CThemeRadio, CButton)
    ON_MESSAGE(WM_THEMERADIO_CLEARCHECK, OnClearCheck)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_CREATE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CThemeRadio::CThemeRadio() = default;

CThemeRadio::~CThemeRadio() = default;

BOOL CThemeRadio::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CButton::Create(L"", dwStyle, rect, pParentWnd, nID);
}

void CThemeRadio::RedrawSkin()
{
    if (!GetSafeHwnd()) return;
    if (m_nFillMode == 0) InvalidateParentUnder(this);
    Invalidate(FALSE);
}

BOOL CThemeRadio::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.style & BS_PUSHLIKE) m_bPushLike = TRUE;
    return CButton::PreCreateWindow(cs);
}

void CThemeRadio::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

LRESULT CThemeRadio::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    RelayToToolTip(m_tip, m_hWnd, message, wParam, lParam);
    return CButton::WindowProc(message, wParam, lParam);
}

void CThemeRadio::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The face is painted in WM_PAINT; the system's owner-draw requests draw nothing.
    SetBkMode(lpDrawItemStruct->hDC, TRANSPARENT);
}

// ---- check state ----

LRESULT CThemeRadio::OnSetCheck(WPARAM wParam, LPARAM /*lParam*/)
{
    m_bChecked = wParam != 0;
    if (m_bChecked) ClearGroupPeers();
    return 0;
}

LRESULT CThemeRadio::OnGetCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return m_bChecked;
}

LRESULT CThemeRadio::OnClearCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (m_bChecked) {
        m_bChecked = FALSE;
        Invalidate(TRUE);
    }
    return 0;
}

void CThemeRadio::ClearGroupPeers()
{
    CWnd* pParent = GetParent();
    if (!GetSafeHwnd() || !pParent || !pParent->GetSafeHwnd()) return;
    const HWND hParent = pParent->m_hWnd;
    // The group walk skips hidden and disabled windows, so a hidden or disabled radio never
    // meets itself again: the walk also ends when it comes back to the first peer it met.
    HWND hFirst = nullptr;
    for (HWND hPeer = ::GetNextDlgGroupItem(hParent, m_hWnd, FALSE); hPeer && hPeer != m_hWnd && hPeer != hFirst;
         hPeer = ::GetNextDlgGroupItem(hParent, hPeer, FALSE)) {
        if (!hFirst) hFirst = hPeer;
        ::PostMessageW(hPeer, WM_THEMERADIO_CLEARCHECK, 0, 0);
    }
}

// ---- painting ----

int CThemeRadio::LookState() const
{
    return m_bPushLike && m_bChecked ? THEME_STATE_PRESSED : m_nState;
}

CRect CThemeRadio::MarkRect(const CRect& rcClient) const
{
    const int left = m_nFillMode != 0 ? 4 : 0;
    int top = 0;
    if (m_nTextFormat & DT_BOTTOM)
        top = rcClient.bottom - m_nMarkSize;
    else if (m_nTextFormat & DT_VCENTER)
        top = rcClient.CenterPoint().y - m_nMarkSize / 2;
    return CRect(left, top, left + m_nMarkSize, top + m_nMarkSize);
}

void CThemeRadio::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    m_nState = SyncDisabledState(m_nState, IsWindowEnabled());
    const int look = LookState();
    const bool checkedPushLike = m_bPushLike && m_bChecked;

    if (m_nFillMode == 1) {
        const bool bevel = m_nRadius <= 0;
        const COLORREF fill = bevel && checkedPushLike ? m_clrFill[THEME_STATE_PRESSED] : m_clrFill[m_nState];
        DrawColourBox(dc, rc, fill, m_clrEdgeTL, m_clrEdgeBR, m_nEdgeWidth, m_nRadius,
                      m_nState == THEME_STATE_PRESSED || checkedPushLike);
    } else if (m_nFillMode == 2) {
        DrawSkinFrame(dc, m_bmpSkin, m_nFrameCount, m_nStateFrame[look], m_nDrawMode, m_nAlign, rc);
    }
    if (!m_bPushLike) DrawMark(dc, MarkRect(rc));
    DrawCaption(dc, rc, look);
}

void CThemeRadio::DrawMark(HDC hDC, const CRect& rcMark)
{
    if (m_nMarkMode == 1) {
        DrawEllipse(hDC, rcMark, m_clrEdgeTL, RGB(255, 255, 255));
        if (m_bChecked) {
            CRect rcDot = rcMark;
            rcDot.DeflateRect(3, 3);
            DrawEllipse(hDC, rcDot, m_clrEdgeTL, m_clrMark);
        }
    } else if (m_nMarkMode == 2 && m_bmpMark.GetSafeHandle()) {
        const CSize size = m_bmpMark.GetSize();
        const int half = size.cx / 2;
        const CRect source = m_bChecked ? CRect(half, 0, size.cx, size.cy) : CRect(0, 0, half, size.cy);
        CRect target = rcMark;
        if (half != target.Width()) target.right = target.left + half;
        BlitTransparent(hDC, m_bmpMark, source, target);
    }
}

void CThemeRadio::DrawCaption(HDC hDC, const CRect& rcClient, int look)
{
    CRect rcText = ResolveClientRect(this, m_rcText);
    if (rcText.left <= 0) {
        rcText = rcClient;
        if (!m_bPushLike) {
            rcText.left = rcClient.left + MarkRect(rcClient).right + 5;
            if (m_nFillMode != 0) rcText.right -= 4;
        }
    }
    if (look == THEME_STATE_PRESSED) rcText.OffsetRect(1, 1);
    const UINT format = static_cast<UINT>(m_nTextFormat) | DT_SINGLELINE;
    DrawSkinTextShadowed(hDC, m_strText, m_nFontHeight, m_clrText[look], m_clrShadow[look], format,
                         THEME_SKIN_FACE, rcText, m_bBold);
}

BOOL CThemeRadio::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

// ---- window life ----

int CThemeRadio::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CButton::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeRadio::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    RefreshToolTip(m_tip, this);
}

void CThemeRadio::OnDestroy()
{
    CButton::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

// ---- mouse ----

void CThemeRadio::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    if (IsWindow()) TrackHoverAndLeave(m_hWnd);
    CButton::OnMouseMove(nFlags, point);
}

void CThemeRadio::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/)
{
    m_bHover = TRUE;
    if (m_bLButtonDown) {
        m_nState = THEME_STATE_PRESSED;
    } else if (m_nState != THEME_STATE_HOVER) {
        m_nState = THEME_STATE_HOVER;
        Invalidate(FALSE);
    }
}

void CThemeRadio::OnMouseLeave()
{
    m_bHover = FALSE;
    m_bLButtonDown = FALSE;
    m_nState = THEME_STATE_NORMAL;
    Invalidate(FALSE);
}

void CThemeRadio::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bPressed = TRUE;
    m_bLButtonDown = TRUE;
    m_nState = m_bHover ? THEME_STATE_PRESSED : THEME_STATE_NORMAL;
    RedrawSkin();
    CButton::OnLButtonDown(nFlags, point);
}

void CThemeRadio::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click is a press like any other.
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CThemeRadio::OnLButtonUp(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (::WindowFromPoint(screen) == m_hWnd && m_bPressed) {
        SetCheck(BST_CHECKED);
        Invalidate(FALSE);
        m_bChecked = TRUE;
    }
    m_bPressed = FALSE;
    m_bLButtonDown = FALSE;
    m_nState = m_bHover ? THEME_STATE_HOVER : THEME_STATE_NORMAL;
    RedrawSkin();
    CButton::OnLButtonUp(nFlags, point);
}
