/*
 * Computes and draws the outline that follows the mouse while a dialog is resized. BeginResize
 * records the start point and the edge hit, TrackResize moves only the band, and EndResize hides
 * it and returns the final rectangle for the caller to apply. Each step goes through NewRect to
 * ResizedRect, using the dialog's current rectangle and the recorded start, so the dialog must
 * stay put until the drag ends. The band's interior is made see-through by a colour key, or by a
 * window region where layering is not available.
 */
#include "DlgResizeWnd.h"

#include "HostScale.h"
#include "SystemLibrary.h"
#include "ThemeDraw.h"

namespace {

bool Within(int v, int lo, int hi) { return lo <= v && v <= hi; }

// The band's outline, one pixel wide, in the order the skin draws outlines.
void DrawOutline(CDC& dc, const CRect& rc, int nPenStyle, int nWidth, COLORREF clr)
{
    CPen pen(nPenStyle, nWidth, clr);
    const HGDIOBJ hOld = dc.SelectObject(&pen);
    dc.MoveTo(rc.left, rc.bottom);
    dc.LineTo(rc.left, rc.top);
    dc.LineTo(rc.right, rc.top);
    dc.LineTo(rc.right, rc.bottom);
    dc.LineTo(rc.left, rc.bottom);
    // A pen still selected into a DC cannot be deleted, so the old one goes back before this pen's
    // scope ends.
    dc.SelectObject(hOld);
}

} // namespace

// Corners need two bands at once and so must be tested before the single edges. With left = 100
// and w = 7, x from 100 to 107 is in the left band. In a window so narrow that both bands overlap,
// left and top win.
int ResizeHitTest(const RECT& rc, int x, int y, int w)
{
    const bool left = Within(x, rc.left, rc.left + w);
    const bool right = Within(x, rc.right - w, rc.right);
    const bool top = Within(y, rc.top, rc.top + w);
    const bool bottom = Within(y, rc.bottom - w, rc.bottom);
    if (left && top) return RESIZE_HIT_TOPLEFT;
    if (right && top) return RESIZE_HIT_TOPRIGHT;
    if (left && bottom) return RESIZE_HIT_BOTTOMLEFT;
    if (right && bottom) return RESIZE_HIT_BOTTOMRIGHT;
    if (left) return RESIZE_HIT_LEFT;
    if (top) return RESIZE_HIT_TOP;
    if (right) return RESIZE_HIT_RIGHT;
    if (bottom) return RESIZE_HIT_BOTTOM;
    return RESIZE_HIT_NONE;
}

// Only the dragged sides move, and the clamps keep the opposite side fixed. With left 100, right
// 300 and a minimum width of 120, dragging the left edge by 150 gives 250, a width of 50, so left
// is set back to 180. The maximum is applied after the minimum. RESIZE_HIT_NONE returns the
// rectangle unchanged.
CRect ResizedRect(const RECT& rcWindow, int nHit, POINT ptStart, int x, int y, SIZE sizeMin, SIZE sizeMax)
{
    CRect rc(rcWindow);
    const int dx = x - ptStart.x;
    const int dy = y - ptStart.y;
    const bool movesLeft =
        nHit == RESIZE_HIT_LEFT || nHit == RESIZE_HIT_TOPLEFT || nHit == RESIZE_HIT_BOTTOMLEFT;
    const bool movesTop = nHit == RESIZE_HIT_TOP || nHit == RESIZE_HIT_TOPLEFT || nHit == RESIZE_HIT_TOPRIGHT;
    const bool movesRight =
        nHit == RESIZE_HIT_RIGHT || nHit == RESIZE_HIT_TOPRIGHT || nHit == RESIZE_HIT_BOTTOMRIGHT;
    const bool movesBottom =
        nHit == RESIZE_HIT_BOTTOM || nHit == RESIZE_HIT_BOTTOMLEFT || nHit == RESIZE_HIT_BOTTOMRIGHT;
    if (movesLeft) {
        rc.left += dx;
        if (rc.Width() < sizeMin.cx) rc.left = rc.right - sizeMin.cx;
        if (rc.Width() > sizeMax.cx) rc.left = rc.right - sizeMax.cx;
    }
    if (movesTop) {
        rc.top += dy;
        if (rc.Height() < sizeMin.cy) rc.top = rc.bottom - sizeMin.cy;
        if (rc.Height() > sizeMax.cy) rc.top = rc.bottom - sizeMax.cy;
    }
    if (movesRight) {
        rc.right += dx;
        if (rc.Width() < sizeMin.cx) rc.right = rc.left + sizeMin.cx;
        if (rc.Width() > sizeMax.cx) rc.right = rc.left + sizeMax.cx;
    }
    if (movesBottom) {
        rc.bottom += dy;
        if (rc.Height() < sizeMin.cy) rc.bottom = rc.top + sizeMin.cy;
        if (rc.Height() > sizeMax.cy) rc.bottom = rc.top + sizeMax.cy;
    }
    return rc;
}

BEGIN_MESSAGE_MAP(CDlgResizeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CDlgResizeWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, L"", dwStyle, rect, pParentWnd, nID);
}

BOOL CDlgResizeWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    // A top-level band over the dialog: a pop-up owned by it, never a child with an ID.
    cs.style = (cs.style & ~WS_CHILD) | WS_POPUP;
    cs.hMenu = nullptr;
    return CWnd::PreCreateWindow(cs);
}

int CDlgResizeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The function is looked up at run time and may be null. WM_CREATE comes before the first
    // WM_SIZE, so OnSize can rely on the style bit set here to choose its way.
    if (const auto setLayered = themeclass::LayeredWindowAttributesFunction()) {
        ModifyStyleEx(0, WS_EX_LAYERED);
        setLayered(m_hWnd, THEME_COLOR_KEY, 0, LWA_COLORKEY);
    }
    return 0;
}

void CDlgResizeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Without layered windows the colour key does nothing: cut the window down to its
    // one-pixel outline so the dialog stays visible through it.
    if (GetExStyle() & WS_EX_LAYERED) return;
    const int line = LineWidth();
    CRgn outline, inner;
    outline.CreateRectRgn(0, 0, cx, cy);
    inner.CreateRectRgn(line, line, cx - line, cy - line);
    outline.CombineRgn(&outline, &inner, RGN_DIFF);
    // The system owns the region after this call, so it is detached to keep the CRgn from deleting
    // it.
    SetWindowRgn(static_cast<HRGN>(outline.Detach()), TRUE);
}

void CDlgResizeWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, THEME_COLOR_KEY);
    // A wide pen is centred on its path: the path runs half a line inside the edge.
    const int line = LineWidth();
    // With a client 200 wide and a line of 3, the path runs from 1 to 198 and the pen covers
    // pixels 0 to 2 at the left edge.
    CRect rc(client.left, client.top, client.right - 1, client.bottom - 1);
    rc.DeflateRect(line / 2, line / 2);
    DrawOutline(dc, rc, PS_SOLID, line, RGB(255, 255, 255));
    // A pen wider than one pixel is always solid: the dots stay one pixel on the white line.
    DrawOutline(dc, rc, PS_DOT, 1, RGB(0x32, 0x32, 0x32));
}

CRect CDlgResizeWnd::NewRect(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax) const
{
    CRect rcDialog;
    pDialog->GetWindowRect(&rcDialog);
    return ResizedRect(rcDialog, m_nHit, m_ptStart, x, y, sizeMin, sizeMax);
}

void CDlgResizeWnd::BeginResize(CWnd* pDialog, int x, int y)
{
    if (!pDialog || !IsWindow()) return;
    m_ptStart = CPoint(x, y);
    CRect rcDialog;
    pDialog->GetWindowRect(&rcDialog);
    // The band width is scaled to the dialog's display: at 144 DPI, 7 becomes 10.5 and is rounded
    // to 11.
    m_nHit = ResizeHitTest(rcDialog, x, y, themeclass::HostScaleOf(pDialog->GetSafeHwnd()).Px(m_nBandWidth));
    // Shown without activation, so the dialog keeps its active look during the drag.
    ShowWindow(SW_SHOWNA);
    MoveWindow(&rcDialog, TRUE);
    Invalidate(TRUE);
}

void CDlgResizeWnd::TrackResize(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax)
{
    if (!pDialog || !IsWindow()) return;
    const CRect rc = NewRect(pDialog, x, y, sizeMin, sizeMax);
    MoveWindow(&rc, TRUE);
    Invalidate(TRUE);
}

// Without a dialog the result is an empty rectangle, which is not a size to apply.
CRect CDlgResizeWnd::EndResize(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax)
{
    if (!pDialog) return CRect();
    const CRect rc = NewRect(pDialog, x, y, sizeMin, sizeMax);
    if (IsWindow()) ShowWindow(SW_HIDE);
    return rc;
}

// Rounded to whole pixels: 1 at 120 DPI, 2 at 144.
int CDlgResizeWnd::LineWidth() const { return themeclass::HostScaleOf(m_hWnd).Px(1); }
