// The skin check box.
#include "ThemeCheck.h"

#include "ThemeDraw.h"

BEGIN_MESSAGE_MAP(CThemeCheck, CButton)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_CREATE()
END_MESSAGE_MAP()

CThemeCheck::CThemeCheck()
{
    ResetSkin();
}

CThemeCheck::~CThemeCheck() = default;

BOOL CThemeCheck::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CButton::Create(L"", dwStyle, rect, pParentWnd, nID);
}

void CThemeCheck::ResetSkin()
{
    if (m_nFillMode == 2) m_bmpSkin.DeleteObject();
    if (m_nMarkMode == 2) m_bmpMark.DeleteObject();
    m_rcText = CRect(0, 0, 0, 0);
    m_nTextFormat = DT_VCENTER;
    m_nFontHeight = 12;
    m_bBold = FALSE;
    const COLORREF text[] = {0x450308, 0x450308, 0x450308, 0xFFFFFF};
    const COLORREF fill[] = {0xE3E1D6, 0xE3E1D6, 0xE3E1D6, 0xC0C0C0};
    for (int i = 0; i < THEME_STATE_COUNT; ++i) {
        m_clrText[i] = text[i];
        m_clrShadow[i] = THEME_COLOR_KEY;
        m_nStateFrame[i] = i;
        m_clrFill[i] = fill[i];
    }
    m_nFillMode = 1;
    m_nDrawMode = 0;
    m_nAlign = 5;
    m_nFrameCount = 4;
    m_clrEdgeTL = 0xA47B4E;
    m_clrEdgeBR = 0xC8C3C0;
    m_nEdgeWidth = 0;
    m_nRadius = 0;
    m_nState = THEME_STATE_NORMAL;
    m_bLButtonDown = FALSE;
    m_bHover = FALSE;
    m_bPushLike = FALSE;
    m_nMarkMode = 1;
    m_clrMark = 0x450308;
    m_nBoxSize = 12;
}

void CThemeCheck::RedrawSkin()
{
    if (!GetSafeHwnd()) return;
    if (m_nFillMode == 0) InvalidateParentUnder(this);
    Invalidate(FALSE);
}

BOOL CThemeCheck::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.style & BS_PUSHLIKE) m_bPushLike = TRUE;
    return CButton::PreCreateWindow(cs);
}

void CThemeCheck::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

LRESULT CThemeCheck::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    RelayToToolTip(m_tip, m_hWnd, message, wParam, lParam);
    return CButton::WindowProc(message, wParam, lParam);
}

void CThemeCheck::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The face is painted in WM_PAINT; the system's owner-draw requests draw nothing.
    SetBkMode(lpDrawItemStruct->hDC, TRANSPARENT);
}

int CThemeCheck::LookState() const
{
    if (m_bPushLike && m_bChecked && m_nState == THEME_STATE_NORMAL) return THEME_STATE_PRESSED;
    return m_nState;
}

CRect CThemeCheck::BoxRect(const CRect& rcClient) const
{
    const int left = m_nFillMode != 0 ? 4 : 0;
    int top = 0;
    if (m_nTextFormat & DT_BOTTOM)
        top = rcClient.bottom - m_nBoxSize;
    else if (m_nTextFormat & DT_VCENTER)
        top = rcClient.CenterPoint().y - m_nBoxSize / 2;
    return CRect(left, top, left + m_nBoxSize, top + m_nBoxSize);
}

void CThemeCheck::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    m_nState = SyncDisabledState(m_nState, IsWindowEnabled());
    const int look = LookState();
    const bool checkedPushLike = m_bPushLike && m_bChecked;

    if (m_nFillMode == 1) {
        const COLORREF fill = checkedPushLike ? m_clrFill[THEME_STATE_PRESSED] : m_clrFill[m_nState];
        DrawColourBox(dc, rc, fill, m_clrEdgeTL, m_clrEdgeBR, m_nEdgeWidth, m_nRadius,
                      m_nState == THEME_STATE_PRESSED || checkedPushLike);
    } else if (m_nFillMode == 2) {
        DrawSkinFrame(dc, m_bmpSkin, m_nFrameCount, m_nStateFrame[look], m_nDrawMode, m_nAlign, rc);
    }
    if (!m_bPushLike) DrawBox(dc, BoxRect(rc));
    DrawCaption(dc, rc, look);
}

void CThemeCheck::DrawBox(HDC hDC, const CRect& rcBox)
{
    if (m_nMarkMode == 1) {
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(hDC, &rcBox, white);
        DeleteObject(white);
        // The edge lies on the square's outermost pixels.
        DrawEdgeLines(hDC, m_clrEdgeTL, m_clrEdgeTL, m_clrEdgeBR, m_clrEdgeBR, rcBox.left, rcBox.top,
                      rcBox.right - 1, rcBox.bottom - 1);
        if (m_bChecked) {
            DrawLine2(hDC, m_clrMark, POINT{rcBox.left + 3, rcBox.top + 3}, POINT{rcBox.right - 3, rcBox.bottom - 3});
            DrawLine2(hDC, m_clrMark, POINT{rcBox.left + 3, rcBox.bottom - 3}, POINT{rcBox.right - 3, rcBox.top + 3});
        }
    } else if (m_nMarkMode == 2 && m_bmpMark.GetSafeHandle()) {
        const CSize size = m_bmpMark.GetSize();
        const int half = size.cx / 2;
        const CRect source = m_bChecked ? CRect(half, 0, size.cx, size.cy) : CRect(0, 0, half, size.cy);
        CRect target = rcBox;
        if (half != target.Width()) target.right = target.left + half;
        BlitTransparent(hDC, m_bmpMark, source, target);
    }
}

void CThemeCheck::DrawCaption(HDC hDC, const CRect& rcClient, int look)
{
    CRect rcText = ResolveClientRect(this, m_rcText);
    if (rcText.left <= 0) {
        rcText = rcClient;
        if (!m_bPushLike) {
            rcText.left = rcClient.left + BoxRect(rcClient).right + 5;
            if (m_nFillMode != 0) rcText.right = rcClient.right - 4;
        }
    }
    if (look == THEME_STATE_PRESSED) rcText.OffsetRect(1, 1);
    const UINT format = m_nTextFormat | DT_SINGLELINE;
    DrawSkinTextShadowed(hDC, m_strText, m_nFontHeight, m_clrText[look], m_clrShadow[look], format,
                         THEME_SKIN_FACE, rcText, m_bBold);
}

BOOL CThemeCheck::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

int CThemeCheck::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CButton::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeCheck::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    RefreshToolTip(m_tip, this);
}

void CThemeCheck::OnDestroy()
{
    CButton::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

void CThemeCheck::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    if (IsWindow() && IsWindowEnabled()) TrackHoverAndLeave(m_hWnd);
    CButton::OnMouseMove(nFlags, point);
}

void CThemeCheck::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/)
{
    m_bHover = TRUE;
    if (m_bLButtonDown) {
        m_nState = THEME_STATE_PRESSED;
    } else if (m_nState != THEME_STATE_HOVER) {
        m_nState = THEME_STATE_HOVER;
        Invalidate(FALSE);
    }
}

void CThemeCheck::OnMouseLeave()
{
    m_bHover = FALSE;
    m_bLButtonDown = FALSE;
    m_nState = THEME_STATE_NORMAL;
    Invalidate(FALSE);
}

void CThemeCheck::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bLButtonDown = TRUE;
    m_nState = m_bHover ? THEME_STATE_PRESSED : THEME_STATE_NORMAL;
    RedrawSkin();
    CButton::OnLButtonDown(nFlags, point);
}

void CThemeCheck::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bLButtonDown = FALSE;
    if (m_bHover) {
        m_nState = THEME_STATE_HOVER;
        m_bChecked = !m_bChecked;
        Invalidate(FALSE);
    } else {
        m_nState = THEME_STATE_NORMAL;
    }
    RedrawSkin();
    CButton::OnLButtonUp(nFlags, point);
}
