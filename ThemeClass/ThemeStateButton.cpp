// The shared part of the skin push button, check box and radio button.
#include "ThemeStateButton.h"

#include "HostScale.h"
#include "ScaledPicture.h"

#include "MouseTracking.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"
#include "ThemeMessages.h"

#include <commctrl.h>

#include <algorithm>

const wchar_t* const THEME_SKIN_FACE = L"\uB3CB\uC6C0";

namespace {

// One frame of a strip of frameCount equal frames, drawn over rc by draw mode; other modes, an
// empty bitmap or no frames draw nothing.
void DrawSkinFrame(HDC hDC, HBITMAP hBitmap, int nFrameCount, int nFrame, int nDrawMode, UINT nAlign,
                   const RECT& rc)
{
    if (!hBitmap || nFrameCount <= 0) return;
    BITMAP bm = {};
    if (!GetObjectW(hBitmap, sizeof(bm), &bm)) return;
    // Integer division drops a remainder: a strip 82 wide with 4 frames has frames of 20, so frame
    // 2 spans 40 to 60 and the last 2 columns are not drawn.
    const int frameWidth = bm.bmWidth / nFrameCount;
    const RECT frame = {nFrame * frameWidth, 0, nFrame * frameWidth + frameWidth, bm.bmHeight};
    DrawFrameByMode(hDC, hBitmap, nDrawMode, nAlign, frame, rc);
}

// The colour box: rounded when nRadius > 0, else a bevel box whose edge colours are exchanged
// when bSunken.
void DrawColourBox(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrEdgeTL, COLORREF clrEdgeBR,
                   int nEdgeWidth, int nRadius, bool bSunken)
{
    // A rounded box has a single edge colour, so clrEdgeBR and bSunken have no effect on it.
    if (nRadius > 0) {
        FillRoundRect(hDC, rc, clrFill, clrEdgeTL, nEdgeWidth, nRadius);
        return;
    }
    if (bSunken) std::swap(clrEdgeTL, clrEdgeBR);
    FillBevelRect(hDC, rc, clrFill, nEdgeWidth, clrEdgeTL, clrEdgeBR);
}

} // namespace

BEGIN_MESSAGE_MAP(CThemeStateButton, CButton)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CThemeStateButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CButton::Create(L"", dwStyle, rect, pParentWnd, nID);
}

void CThemeStateButton::ResetFace(const ThemeFaceDefaults& defaults)
{
    // The old fill mode decides whether there is a strip to delete, so this must come before
    // m_nFillMode is set below.
    if (m_nFillMode == THEME_FILL_BITMAP) m_bmpSkin.DeleteObject();
    m_rcText = CRect(0, 0, 0, 0);
    m_nTextFormat = defaults.nTextFormat;
    m_nFontHeight = 12;
    m_bBold = FALSE;
    for (int i = 0; i < THEME_STATE_COUNT; ++i) {
        m_clrText[i] = defaults.clrText[i];
        m_clrShadow[i] = THEME_COLOR_KEY;
        // Look i shows frame i until the owner maps it otherwise.
        m_nStateFrame[i] = i;
        m_clrFill[i] = defaults.clrFill[i];
    }
    m_nFillMode = THEME_FILL_COLOR_BOX;
    m_nDrawMode = THEME_DRAW_NINE_GRID;
    m_nAlign = 5;
    m_nFrameCount = 4;
    m_clrEdgeTL = defaults.clrEdgeTL;
    m_clrEdgeBR = defaults.clrEdgeBR;
    m_nEdgeWidth = defaults.nEdgeWidth;
    m_nRadius = 0;
    m_nState = THEME_STATE_NORMAL;
    m_bLButtonDown = FALSE;
    m_bHover = FALSE;
}

BOOL CThemeStateButton::SetFaceBitmap(UINT nIDBitmap)
{
    // The old strip goes before the new one is loaded, so a failed load leaves no face at all. It
    // also leaves id 0, and a later scale change then does not try again.
    if (m_nFillMode == THEME_FILL_BITMAP) m_bmpSkin.DeleteObject();
    const BOOL loaded =
        themeclass::LoadBitmapForScale(m_bmpSkin, nIDBitmap, themeclass::HostScaleOf(m_hWnd), m_nFrameCount);
    m_nFillMode = loaded ? THEME_FILL_BITMAP : THEME_FILL_NONE;
    m_nFaceBitmapId = loaded ? nIDBitmap : 0;
    return loaded;
}

void CThemeStateButton::ReloadForScale()
{
    // ResetFace leaves m_nFaceBitmapId as it was. Without the fill mode test, a button reset to
    // the colour box would turn back into its old bitmap at the next scale change.
    if (m_nFaceBitmapId != 0 && m_nFillMode == THEME_FILL_BITMAP) SetFaceBitmap(m_nFaceBitmapId);
    RedrawSkin(); // the caption and mark at the new scale too
}

void CThemeStateButton::RedrawSkin()
{
    if (!GetSafeHwnd()) return;
    // With no face of its own the button shows what the parent painted, so the parent's area must
    // be painted again or the old caption stays visible.
    if (m_nFillMode == THEME_FILL_NONE) InvalidateParentArea(m_hWnd);
    Invalidate(FALSE);
}

void CThemeStateButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // MFC calls this both for created and for subclassed windows, so either way the system leaves
    // the drawing to the control.
    ModifyStyle(0, BS_OWNERDRAW);
}

LRESULT CThemeStateButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tip sees the message first, because the owner may destroy the button during the handling
    // below.
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CButton::WindowProc(message, wParam, lParam);
}

void CThemeStateButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The face is painted in WM_PAINT; the system's owner-draw requests draw nothing.
    SetBkMode(lpDrawItemStruct->hDC, TRANSPARENT);
}

// ---- painting ----

void CThemeStateButton::SyncDisabledState()
{
    // Only the disabled look is undone on enabling; hover and pressed stay as the mouse handlers
    // set them.
    if (!IsWindowEnabled())
        m_nState = THEME_STATE_DISABLED;
    else if (m_nState == THEME_STATE_DISABLED)
        m_nState = THEME_STATE_NORMAL;
}

void CThemeStateButton::DrawFace(HDC hDC, const CRect& rc, COLORREF clrFill, bool bSunken, int nLook)
{
    // THEME_FILL_NONE matches neither branch and draws nothing. In bitmap mode nLook goes through
    // m_nStateFrame, so several looks can share one frame.
    if (m_nFillMode == THEME_FILL_COLOR_BOX)
        DrawColourBox(hDC, rc, clrFill, m_clrEdgeTL, m_clrEdgeBR, m_nEdgeWidth, m_nRadius, bSunken);
    else if (m_nFillMode == THEME_FILL_BITMAP)
        DrawSkinFrame(hDC, m_bmpSkin, m_nFrameCount, m_nStateFrame[nLook], m_nDrawMode, m_nAlign, rc);
}

// TRUE tells Windows the background is done, so it is not filled before the face is painted, which
// would flicker.
BOOL CThemeStateButton::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

LRESULT CThemeStateButton::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/)
{
    PaintFace(reinterpret_cast<HDC>(wParam));
    return THEME_FACE_PRINTED;
}

// ---- window life ----

int CThemeStateButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CButton::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeStateButton::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // A button under 8 pixels in either direction is neither repainted nor given a refreshed tip.
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemeStateButton::OnDestroy()
{
    CButton::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

// ---- mouse ----

void CThemeStateButton::TrackMouse() { themeclass::TrackHoverAndLeave(m_hWnd); }

void CThemeStateButton::OnMouseMove(UINT nFlags, CPoint point)
{
    // Read from the flags on each move, so a release that happened outside the window is noticed
    // when the mouse returns.
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    if (IsWindow() && IsWindowEnabled()) TrackMouse();
    CButton::OnMouseMove(nFlags, point);
}

void CThemeStateButton::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/)
{
    // Windows ends tracking once it has reported a hover, so leaving must be asked for again or
    // OnMouseLeave might not come and the hover look would stick.
    themeclass::TrackLeaveOnly(m_hWnd);
    m_bHover = TRUE;
    if (m_bLButtonDown) {
        m_nState = THEME_STATE_PRESSED;
    } else if (m_nState != THEME_STATE_HOVER) {
        // Repeated hover messages cause no repaint while the look is already hover.
        m_nState = THEME_STATE_HOVER;
        Invalidate(FALSE);
    }
}

void CThemeStateButton::OnMouseLeave()
{
    m_bHover = FALSE;
    m_bLButtonDown = FALSE;
    // This also overwrites the disabled look; SyncDisabledState restores it when a paint calls it.
    m_nState = THEME_STATE_NORMAL;
    Invalidate(FALSE);
}

void CThemeStateButton::BeginPress()
{
    m_bLButtonDown = TRUE;
    // m_bHover is set by WM_MOUSEHOVER, not by the first move, so a click made before the hover
    // time has passed keeps the normal look.
    m_nState = m_bHover ? THEME_STATE_PRESSED : THEME_STATE_NORMAL;
    RedrawSkin();
}

void CThemeStateButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    BeginPress();
    CButton::OnLButtonDown(nFlags, point);
}

void CThemeStateButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bLButtonDown = FALSE;
    m_nState = m_bHover ? THEME_STATE_HOVER : THEME_STATE_NORMAL;
    RedrawSkin();
    // Must stay last: the system button sends BN_CLICKED from here and the owner may destroy the
    // button in response, so no member may be touched afterwards.
    CButton::OnLButtonUp(nFlags, point);
}
