// The skin dialog host's mouse: moving the window by dragging it, and resizing it by dragging
// its border band through the rubber-band window.
#include "ThemeDialog.h"

#include "DlgResizeWnd.h"

LPCWSTR ThemeBorderCursor(int nHit)
{
    switch (nHit) {
    case RESIZE_HIT_LEFT:
    case RESIZE_HIT_RIGHT: return IDC_SIZEWE;
    case RESIZE_HIT_TOP:
    case RESIZE_HIT_BOTTOM: return IDC_SIZENS;
    case RESIZE_HIT_TOPLEFT:
    case RESIZE_HIT_BOTTOMRIGHT: return IDC_SIZENWSE;
    case RESIZE_HIT_TOPRIGHT:
    case RESIZE_HIT_BOTTOMLEFT: return IDC_SIZENESW;
    default: return IDC_ARROW;
    }
}

namespace {

void ShowBorderCursor(int nHit) { ::SetCursor(::LoadCursorW(nullptr, ThemeBorderCursor(nHit))); }

} // namespace

int CThemeDialog::BorderHitAt(CPoint point) const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    return ResizeHitTest(rcClient, point.x, point.y, m_scale.Px(m_nBorderWidth));
}

CPoint CThemeDialog::ScreenPointOf(CPoint point) const
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    return point + rcWindow.TopLeft();
}

CSize CThemeDialog::ScaledMinSize() const
{
    return CSize(m_scale.Px(m_sizeMin.cx), m_scale.Px(m_sizeMin.cy));
}

CSize CThemeDialog::ScaledMaxSize() const
{
    return CSize(m_scale.Px(m_sizeMax.cx), m_scale.Px(m_sizeMax.cy));
}

bool CThemeDialog::ResizeInProgress() const
{
    // Only a drag that started the band holds the capture.
    return m_nResizeHit != 0 && m_pResizeWnd && ::GetCapture() == m_hWnd;
}

void CThemeDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_nResizeHit = BorderHitAt(point);
    if (m_bDragMove && m_nResizeHit == 0)
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    if (m_nResizeHit != 0 && m_bResizable && !IsZoomed() && m_pResizeWnd) {
        SetCapture();
        ShowBorderCursor(m_nResizeHit);
        const CPoint ptScreen = ScreenPointOf(point);
        m_pResizeWnd->BeginResize(this, ptScreen.x, ptScreen.y);
    }
    if (!m_bActive) {
        m_bActive = TRUE;
        InvalidateTitleStrip();
    }
    CDialog::OnLButtonDown(nFlags, point);
}

// A second press within the double-click time arrives as a double click: it is a press, for
// the dialogs built on the host too (their own press handlers run).
void CThemeDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    WindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CThemeDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!(nFlags & MK_LBUTTON)) {
        if (m_bResizable && !IsZoomed()) {
            const int nHit = BorderHitAt(point);
            if (nHit != 0) ShowBorderCursor(nHit);
        }
    } else if (m_bResizable && ResizeInProgress() && !IsZoomed()) {
        const CPoint ptScreen = ScreenPointOf(point);
        m_pResizeWnd->TrackResize(this, ptScreen.x, ptScreen.y, ScaledMinSize(), ScaledMaxSize());
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CThemeDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (ResizeInProgress() && m_bResizable) {
        m_nResizeHit = 0; // first: releasing the capture is no longer a drag taken away
        ::ReleaseCapture();
        ShowBorderCursor(RESIZE_HIT_NONE);
        const CPoint ptScreen = ScreenPointOf(point);
        const CSize sizeMin = ScaledMinSize();
        const CSize sizeMax = ScaledMaxSize();
        CRect rc = m_pResizeWnd->EndResize(this, ptScreen.x, ptScreen.y, sizeMin, sizeMax);
        if (rc.Width() < sizeMin.cx) rc.right = rc.left + sizeMin.cx;
        if (rc.Height() < sizeMin.cy) rc.bottom = rc.top + sizeMin.cy;
        if (rc.Width() > sizeMax.cx) rc.right = rc.left + sizeMax.cx;
        if (rc.Height() > sizeMax.cy) rc.bottom = rc.top + sizeMax.cy;
        MoveWindow(rc, TRUE);
    }
    CDialog::OnLButtonUp(nFlags, point);
}

// Another window took the capture during a resize drag (a message box, a window that
// captures): no release will come, so the band goes and the dialog keeps its size.
void CThemeDialog::OnCaptureChanged(CWnd* pWnd)
{
    const bool bandShown = m_pResizeWnd && m_pResizeWnd->IsWindow() && m_pResizeWnd->IsWindowVisible();
    if (m_nResizeHit != 0 && bandShown && (!pWnd || pWnd->GetSafeHwnd() != m_hWnd)) {
        m_nResizeHit = 0;
        m_pResizeWnd->ShowWindow(SW_HIDE);
        ShowBorderCursor(RESIZE_HIT_NONE);
    }
    CDialog::OnCaptureChanged(pWnd);
}
