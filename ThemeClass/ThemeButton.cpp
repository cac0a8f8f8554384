// The skin push button, and the face and mouse helpers the check box and radio button share.
#include "ThemeButton.h"

#include "ThemeDraw.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#if __has_include("ThemeMenu.h")
#include "ThemeMenu.h"
#define THEME_BUTTON_HAS_MENU 1
#endif

const wchar_t* const THEME_SKIN_FACE = L"\uB3CB\uC6C0";

// ---- shared helpers ----

int SyncDisabledState(int nState, BOOL bEnabled)
{
    if (!bEnabled) return THEME_STATE_DISABLED;
    return nState == THEME_STATE_DISABLED ? THEME_STATE_NORMAL : nState;
}

void DrawSkinFrame(HDC hDC, HBITMAP hBitmap, int nFrameCount, int nFrame, int nDrawMode,
                   UINT nAlign, const RECT& rc)
{
    if (!hBitmap || nFrameCount <= 0) return;
    BITMAP bm = {};
    if (!GetObjectW(hBitmap, sizeof(bm), &bm)) return;
    const int frameWidth = bm.bmWidth / nFrameCount;
    const RECT frame = {nFrame * frameWidth, 0, nFrame * frameWidth + frameWidth, bm.bmHeight};
    switch (nDrawMode) {
    case 0: DrawFrameNineGrid(hDC, hBitmap, frame, rc); break;
    case 1: StretchTransparent(hDC, hBitmap, frame, rc); break;
    case 2: TileTransparent(hDC, hBitmap, frame, rc); break;
    case 3: DrawFrameAligned(hDC, hBitmap, nAlign, frame, rc); break;
    default: break;
    }
}

void DrawColourBox(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrEdgeTL,
                   COLORREF clrEdgeBR, int nEdgeWidth, int nRadius, bool bSunken)
{
    if (nRadius > 0) {
        FillRoundRect(hDC, rc, clrFill, clrEdgeTL, nEdgeWidth, nRadius);
        return;
    }
    if (bSunken) std::swap(clrEdgeTL, clrEdgeBR);
    FillBevelRect(hDC, rc, clrFill, nEdgeWidth, clrEdgeTL, clrEdgeBR);
}

void TrackHoverAndLeave(HWND hWnd)
{
    // One request for both: Wine keeps only the latest request, so a separate leave request
    // would cancel the hover one.
    TRACKMOUSEEVENT track = {sizeof(track), TME_HOVER | TME_LEAVE, hWnd, 10};
    _TrackMouseEvent(&track);
}

void InvalidateParentUnder(CWnd* pControl)
{
    CWnd* pParent = pControl->GetParent();
    if (!pParent || !pParent->GetSafeHwnd()) return;
    // In the parent's client coordinates, so a parent with a frame is invalidated in the right place.
    CRect rc;
    pControl->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    pParent->InvalidateRect(&rc, TRUE);
}

void RelayToToolTip(CThemeToolTip& tip, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!tip.GetSafeHwnd() || message < WM_MOUSEFIRST || message > WM_MBUTTONDBLCLK) return;
    if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK) return;
    MSG msg = {hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    msg.pt.x = static_cast<short>(LOWORD(GetMessagePos()));
    msg.pt.y = static_cast<short>(HIWORD(GetMessagePos()));
    tip.RelayEvent(&msg);
}

void RefreshToolTip(CThemeToolTip& tip, CWnd* pControl)
{
    if (!tip.GetSafeHwnd()) return;
    CRect rc;
    pControl->GetClientRect(&rc);
    const std::wstring text = tip.GetText();
    tip.DelTool(pControl, 0);
    tip.AddTool(pControl, 0, text, rc);
}

// ---- CThemeButton ----

BEGIN_MESSAGE_MAP(CThemeButton, CButton)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

CThemeButton::CThemeButton()
{
    ResetSkin();
}

CThemeButton::~CThemeButton() = default;

BOOL CThemeButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CButton::Create(L"", dwStyle, rect, pParentWnd, nID);
}

void CThemeButton::ResetSkin()
{
    if (m_nFillMode == 2) m_bmpSkin.DeleteObject();
    m_rcText = CRect(0, 0, 0, 0);
    m_nTextFormat = DT_CENTER | DT_VCENTER;
    m_nFontHeight = 12;
    m_bBold = FALSE;
    const COLORREF text[] = {0x450308, 0x450308, 0x450308, 0x808080};
    const COLORREF fill[] = {0xFFC040, 0xFF8000, 0x40C0FF, 0xC0C0C0};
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
    m_clrEdgeTL = 0xC0C0C0;
    m_clrEdgeBR = 0x000000;
    m_nEdgeWidth = 2;
    m_nRadius = 0;
    m_nState = THEME_STATE_NORMAL;
    m_bLButtonDown = FALSE;
    m_bHover = FALSE;
}

void CThemeButton::SetText(const std::wstring& strText)
{
    m_strText = strText;
    RedrawSkin();
}

void CThemeButton::RedrawSkin()
{
    if (!GetSafeHwnd()) return;
    if (m_nFillMode == 0) InvalidateParentUnder(this);
    Invalidate(FALSE);
}

void CThemeButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

LRESULT CThemeButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    RelayToToolTip(m_tip, m_hWnd, message, wParam, lParam);
    return CButton::WindowProc(message, wParam, lParam);
}

void CThemeButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The face is painted in WM_PAINT; the system's owner-draw requests draw nothing.
    SetBkMode(lpDrawItemStruct->hDC, TRANSPARENT);
}

void CThemeButton::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    m_nState = SyncDisabledState(m_nState, IsWindowEnabled());
    const int state = m_nState;

    if (m_nFillMode == 1) {
        DrawColourBox(dc, rc, m_clrFill[state], m_clrEdgeTL, m_clrEdgeBR, m_nEdgeWidth, m_nRadius,
                      state == THEME_STATE_PRESSED);
    } else if (m_nFillMode == 2) {
        DrawSkinFrame(dc, m_bmpSkin, m_nFrameCount, m_nStateFrame[state], m_nDrawMode, m_nAlign, rc);
    }
    DrawCaption(dc, rc);
}

void CThemeButton::DrawCaption(HDC hDC, const CRect& rcClient)
{
    CRect rcText = ResolveClientRect(this, m_rcText);
    if (rcText.left < 0 || rcText.top < -1) rcText = rcClient;
    if (m_nState == THEME_STATE_PRESSED) rcText.OffsetRect(1, 1);

    // Only real line breaks split the caption here; each line still expands the escape itself.
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (lines.size() < static_cast<size_t>(THEME_TEXT_MAX_LINES)) {
        const size_t brk = m_strText.find(L'\n', start);
        lines.push_back(m_strText.substr(start, brk == std::wstring::npos ? brk : brk - start));
        if (brk == std::wstring::npos) break;
        start = brk + 1;
    }
    const double lineHeight = static_cast<double>(rcText.Height()) / static_cast<double>(lines.size());
    const UINT format = m_nTextFormat | DT_SINGLELINE;
    const COLORREF shadow = m_clrShadow[m_nState];
    for (size_t i = 0; i < lines.size(); ++i) {
        const int top = rcText.top + static_cast<int>(std::trunc(static_cast<double>(i) * lineHeight));
        CRect rcLine(rcText.left, top, rcText.right, top + static_cast<int>(std::trunc(lineHeight)));
        DrawSkinTextShadowed(hDC, lines[i], m_nFontHeight, m_clrText[m_nState], shadow, format,
                             THEME_SKIN_FACE, rcLine, m_bBold);
    }
}

int CThemeButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CButton::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeButton::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    RefreshToolTip(m_tip, this);
}

void CThemeButton::OnDestroy()
{
    CButton::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

void CThemeButton::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/)
{
    m_bHover = TRUE;
    if (m_bLButtonDown) {
        m_nState = THEME_STATE_PRESSED;
    } else if (m_nState != THEME_STATE_HOVER) {
        m_nState = THEME_STATE_HOVER;
        Invalidate(FALSE);
    }
}

void CThemeButton::OnMouseLeave()
{
    m_bHover = FALSE;
    m_bLButtonDown = FALSE;
    m_nState = THEME_STATE_NORMAL;
    Invalidate(FALSE);
}

void CThemeButton::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    if (IsWindow() && IsWindowEnabled()) TrackHoverAndLeave(m_hWnd);
    CButton::OnMouseMove(nFlags, point);
    NotifyParent(WM_THEMEBUTTON_MOUSEMOVE, point);
}

void CThemeButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bLButtonDown = TRUE;
    m_nState = m_bHover ? THEME_STATE_PRESSED : THEME_STATE_NORMAL;
    RedrawSkin();
    NotifyParent(WM_THEMEBUTTON_LBUTTONDOWN, point);
    CButton::OnLButtonDown(nFlags, point);
#ifdef THEME_BUTTON_HAS_MENU
    if (m_pMenu && GetParent()) {
        CRect rc;
        GetWindowRect(&rc);
        CPoint corner(rc.left, rc.bottom);
        GetParent()->ScreenToClient(&corner);
        m_pMenu->ShowMenu(corner.x, corner.y);
    }
#endif
}

void CThemeButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bLButtonDown = FALSE;
    m_nState = m_bHover ? THEME_STATE_HOVER : THEME_STATE_NORMAL;
    RedrawSkin();
    CButton::OnLButtonUp(nFlags, point);
    NotifyParent(WM_THEMEBUTTON_LBUTTONUP, point);
}

void CThemeButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CButton::OnLButtonDblClk(nFlags, point);
    NotifyParent(WM_THEMEBUTTON_LBUTTONDBLCLK, point);
}

void CThemeButton::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    RedrawSkin();
}

BOOL CThemeButton::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CThemeButton::NotifyParent(UINT message, CPoint point)
{
    CWnd* pParent = GetParent();
    if (!pParent || !pParent->GetSafeHwnd()) return;
    ::PostMessageW(pParent->m_hWnd, message, static_cast<WPARAM>(GetDlgCtrlID()),
                   MAKELPARAM(point.x, point.y));
}
