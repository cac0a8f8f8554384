#include "ThemeSlider.h"

#include "HostScale.h"
#include "ScaledPicture.h"

#include <windowsx.h>

BEGIN_MESSAGE_MAP(CThemeSlider, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_DESTROY()
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    // The skin-button thumb reports the mouse like every skin push button.
    ON_MESSAGE(WM_THEMEBUTTON_LBUTTONDOWN, OnThumbLButtonDown)
    ON_MESSAGE(WM_THEMEBUTTON_LBUTTONUP, OnThumbLButtonUp)
    ON_MESSAGE(WM_THEMEBUTTON_MOUSEMOVE, OnThumbMouseMove)
    ON_MESSAGE(WM_THEMEBUTTON_LBUTTONDBLCLK, OnThumbLButtonDblClk)
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(TBM_GETPOS, OnTrackbarGetPos)
    ON_MESSAGE(TBM_SETPOS, OnTrackbarSetPos)
    ON_MESSAGE(TBM_GETRANGEMIN, OnTrackbarGetRangeMin)
    ON_MESSAGE(TBM_GETRANGEMAX, OnTrackbarGetRangeMax)
END_MESSAGE_MAP()

CThemeSlider::~CThemeSlider()
{
    // Destroy here, while our own handlers still run, so the thumb and the tool go with it.
    if (IsWindow()) DestroyWindow();
}

BOOL CThemeSlider::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
}

// --- Owner operations -----------------------------------------------------------------------

void CThemeSlider::SetTrackBitmap(UINT nIDResource)
{
    if (m_nBackKind == SLIDER_BACK_TRACK) m_bmpTrack.DeleteObject();
    const bool loaded =
        themeclass::LoadBitmapForScale(m_bmpTrack, nIDResource, themeclass::HostScaleOf(m_hWnd));
    m_nBackKind = loaded ? SLIDER_BACK_TRACK : SLIDER_BACK_COLOR_BOX;
    m_nTrackBitmapId = loaded ? nIDResource : 0;
    m_nUpperBitmapId = 0;
}

void CThemeSlider::SetSplitBitmaps(UINT nIDLower, UINT nIDUpper)
{
    if (m_nBackKind == SLIDER_BACK_TRACK) {
        m_bmpTrack.DeleteObject();
        m_bmpUpper.DeleteObject();
    }
    const themeclass::DisplayScale scale = themeclass::HostScaleOf(m_hWnd);
    const bool loaded = themeclass::LoadBitmapForScale(m_bmpTrack, nIDLower, scale) &&
                        themeclass::LoadBitmapForScale(m_bmpUpper, nIDUpper, scale);
    m_nBackKind = loaded ? SLIDER_BACK_SPLIT : SLIDER_BACK_COLOR_BOX;
    m_nTrackBitmapId = loaded ? nIDLower : 0;
    m_nUpperBitmapId = loaded ? nIDUpper : 0;
}

void CThemeSlider::ReloadForScale()
{
    if (m_nBackKind == SLIDER_BACK_TRACK && m_nTrackBitmapId != 0) SetTrackBitmap(m_nTrackBitmapId);
    if (m_nBackKind == SLIDER_BACK_SPLIT && m_nUpperBitmapId != 0)
        SetSplitBitmaps(m_nTrackBitmapId, m_nUpperBitmapId);
    // The thumb window loads its own face again; its size follows from the picture.
    if (m_nThumbBitmapId != 0) MeasureThumb();
    UpdateThumb();
    Invalidate(TRUE);
}

BOOL CThemeSlider::SetThumbBitmap(UINT nIDResource)
{
    if (!m_pThumb) return FALSE;
    CThemeButton& thumb = *m_pThumb;
    const BOOL loaded = thumb.SetFaceBitmap(nIDResource);
    if (thumb.IsWindow()) thumb.Invalidate(FALSE);
    if (!loaded) return FALSE;
    thumb.SetText(L"");
    m_strThumbFile.clear();
    m_nThumbBitmapId = static_cast<int>(nIDResource);
    MeasureThumb();
    UpdateThumb();
    return loaded;
}

void CThemeSlider::MeasureThumb()
{
    CBitmap bitmap;
    BOOL loaded = FALSE;
    if (m_nThumbBitmapId != 0)
        loaded = themeclass::LoadBitmapForScale(bitmap, static_cast<UINT>(m_nThumbBitmapId),
                                                themeclass::HostScaleOf(m_hWnd), m_nThumbFrames);
    else if (m_strThumbFile.size() >= 4)
        loaded = LoadPictureFile(m_strThumbFile.c_str(), &bitmap);
    // A frame count of 0 would divide by zero; such a thumb keeps its size.
    if (!loaded || m_nThumbFrames <= 0) return;
    const SIZE size = bitmap.GetSize();
    m_nThumbWidth = size.cx / m_nThumbFrames;
    m_nThumbHeight = size.cy;
}

void CThemeSlider::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    UpdateThumb();
}

void CThemeSlider::SetPos(int nPos)
{
    m_nPos = nPos;
    UpdateThumb();
    if (IsWindow()) Invalidate(FALSE);
}

void CThemeSlider::UpdateThumb()
{
    if (!m_pThumb || !m_pThumb->IsWindow()) return;
    const CRect rcThumb = ThumbRectFromPos(m_nPos);
    // Showing a record sets every slider again; moving the thumb to where it already is
    // changes nothing and still costs the window server a round trip.
    CRect rcNow;
    ::GetWindowRect(m_pThumb->m_hWnd, &rcNow);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rcNow), 2);
    if (rcNow == rcThumb) return;
    m_pThumb->MoveWindow(rcThumb, TRUE);
}

// Code written for the trackbar this slider replaces reads and sets it through the trackbar's
// messages.
LRESULT CThemeSlider::OnTrackbarGetPos(WPARAM, LPARAM) { return m_nPos; }

LRESULT CThemeSlider::OnTrackbarSetPos(WPARAM, LPARAM lParam)
{
    SetPos(static_cast<int>(lParam));
    return 0;
}

LRESULT CThemeSlider::OnTrackbarGetRangeMin(WPARAM, LPARAM) { return m_nMin; }

LRESULT CThemeSlider::OnTrackbarGetRangeMax(WPARAM, LPARAM) { return m_nMax; }

// --- Geometry -------------------------------------------------------------------------------

SliderTrack CThemeSlider::AlongTrack() const
{
    if (!m_bVertical) return HorizontalTrack();
    CRect rc;
    GetClientRect(&rc);
    return SliderTrack{rc.Height(), m_nThumbHeight, m_nMin, m_nMax};
}

SliderTrack CThemeSlider::HorizontalTrack() const
{
    CRect rc;
    GetClientRect(&rc);
    return SliderTrack{rc.Width(), m_nThumbWidth, m_nMin, m_nMax};
}

int CThemeSlider::CentreFromPos(int nPos) const { return SliderCentreFromPos(AlongTrack(), nPos); }

int CThemeSlider::PosFromPoint(int v) const { return SliderPosFromPoint(AlongTrack(), v); }

CRect CThemeSlider::ThumbRectAt(int nAlongStart) const
{
    CRect rc;
    GetClientRect(&rc);
    const int centreX = (rc.left + rc.right) / 2;
    const int centreY = (rc.top + rc.bottom) / 2;
    if (m_bVertical) {
        const int left = centreX - m_nThumbWidth / 2;
        return CRect(left, nAlongStart, left + m_nThumbWidth, nAlongStart + m_nThumbHeight);
    }
    const int top = centreY - m_nThumbHeight / 2;
    return CRect(nAlongStart, top, nAlongStart + m_nThumbWidth, top + m_nThumbHeight);
}

CRect CThemeSlider::ThumbRectFromPos(int nPos) const
{
    const SliderTrack track = AlongTrack();
    return ThumbRectAt(SliderCentreFromPos(track, nPos) - track.nThumb / 2);
}

// --- Notifications --------------------------------------------------------------------------

bool CThemeSlider::NotifyOwner(int nCode)
{
    CWnd* pOwner = GetOwner();
    if (!pOwner || !::IsWindow(pOwner->GetSafeHwnd())) return true;
    NMTHEMESLIDER record = {};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = static_cast<UINT>(nCode);
    record.nPos = m_nPos;
    record.nPosAgain = m_nPos;
    const CSenderWatch watch(m_life, m_hWnd);
    pOwner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
    return !watch.Gone();
}

void CThemeSlider::PostToParent(UINT message, CPoint point)
{
    CWnd* pParent = GetParent();
    if (!pParent) return;
    pParent->PostMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), MAKELPARAM(point.x, point.y));
}

// --- Window messages ------------------------------------------------------------------------

LRESULT CThemeSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

int CThemeSlider::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (lpCreateStruct->style & TBS_VERT) m_bVertical = TRUE;
    m_pThumb = std::make_unique<CThemeButton>();
    if (m_pThumb->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, m_nThumbWidth, m_nThumbHeight), this,
                         THEME_SLIDER_THUMB_ID)) {
        m_pThumb->ResetSkin();
        m_pThumb->m_nFillMode = THEME_FILL_COLOR_BOX;
        for (COLORREF& fill : m_pThumb->m_clrFill) fill = THEME_SLIDER_THUMB_FILL;
    }
    return 0;
}

void CThemeSlider::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    // Only a track bitmap keeps the thumb size measured from the thumb bitmap.
    if (m_nBackKind != SLIDER_BACK_TRACK) {
        const int thumb = themeclass::HostScaleOf(m_hWnd).Px(20);
        m_nThumbWidth = m_bVertical ? cx : thumb;
        m_nThumbHeight = m_bVertical ? thumb : cy;
    }
    UpdateThumb();
    Invalidate(FALSE);
    m_tip.RefreshFor(this, 0);
}

// The thumb is a window of its own: it follows, so that a disabled slider shows a disabled
// thumb and takes no drag.
void CThemeSlider::OnEnable(BOOL bEnable)
{
    CWnd::OnEnable(bEnable);
    if (m_pThumb && m_pThumb->IsWindow()) m_pThumb->EnableWindow(bEnable);
}

void CThemeSlider::OnDestroy()
{
    CWnd::OnDestroy();
    if (m_pThumb) {
        m_pThumb->DestroyWindow();
        m_pThumb.reset();
    }
    if (m_tip.IsWindow()) m_tip.DelTool(this, 0);
}

void CThemeSlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!NotifyOwner(NM_CUSTOMDRAW)) return;
    PostToParent(WM_THEME_SLIDER_LBUTTONDOWN, point);
    OnPaint();
    CWnd::OnLButtonDown(nFlags, point);
}

void CThemeSlider::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!NotifyOwner(NM_CUSTOMDRAW)) return;
    OnPaint();
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CThemeSlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!NotifyOwner(NM_RELEASEDCAPTURE)) return;
    CWnd::OnLButtonUp(nFlags, point);
}

void CThemeSlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bValueTip) {
        const std::wstring text = std::to_wstring(PosFromPoint(m_bVertical ? point.y : point.x));
        m_tip.m_strText = text;
        if (m_tip.IsWindow()) m_tip.UpdateTipText(text.c_str(), this, 0);
    }
    CWnd::OnMouseMove(nFlags, point);
    PostToParent(WM_THEME_SLIDER_MOUSEMOVE, point);
}

// --- The thumb's drag -----------------------------------------------------------------------

CPoint CThemeSlider::FromThumbPoint(LPARAM lParam) const
{
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (m_pThumb && m_pThumb->IsWindow()) {
        const CRect rcThumb = ThumbWindowRect();
        point.x += rcThumb.left;
        point.y += rcThumb.top;
    }
    return point;
}

void CThemeSlider::MoveThumbTo(CPoint point)
{
    const SliderTrack track = AlongTrack();
    const int v = m_bVertical ? point.y : point.x;
    const int oldPos = m_nPos;
    m_nPos = SliderPosFromPoint(track, v);
    // The thumb follows the mouse pixel by pixel, not the position's own place.
    if (m_pThumb && m_pThumb->IsWindow())
        m_pThumb->MoveWindow(ThumbRectAt(SliderDragThumbStart(track, v)), TRUE);
    if (m_nBackKind == SLIDER_BACK_SPLIT && m_nPos != oldPos) InvalidateBesideThumb();
    NotifyOwner(NM_CUSTOMDRAW);
}

void CThemeSlider::InvalidateBesideThumb()
{
    // Both parts are stretched to the new split, so all of the bar may change; the thumb is left
    // out because this window does not clip its child. The paint rides on the one the thumb's
    // move already asks for.
    CRect rc;
    GetClientRect(&rc);
    HRGN bar = ::CreateRectRgnIndirect(&rc);
    if (!bar) {
        Invalidate(FALSE);
        return;
    }
    if (m_pThumb && m_pThumb->IsWindow()) {
        const CRect rcThumb = ThumbWindowRect();
        HRGN thumb = ::CreateRectRgnIndirect(&rcThumb);
        if (thumb) {
            ::CombineRgn(bar, bar, thumb, RGN_DIFF);
            ::DeleteObject(thumb);
        }
    }
    ::InvalidateRgn(m_hWnd, bar, FALSE);
    ::DeleteObject(bar);
}

CRect CThemeSlider::ThumbWindowRect() const
{
    CRect rcThumb;
    m_pThumb->GetWindowRect(&rcThumb);
    ScreenToClient(&rcThumb);
    return rcThumb;
}

LRESULT CThemeSlider::OnThumbLButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam != THEME_SLIDER_THUMB_ID) return 1;
    m_bDragging = TRUE;
    MoveThumbTo(FromThumbPoint(lParam));
    return 1;
}

// The owner-drawn thumb takes a second press within the double-click time as a double click,
// without the capture a press takes: it is a press all the same, and the drag needs the capture
// to follow the mouse off the thumb.
LRESULT CThemeSlider::OnThumbLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    if (wParam != THEME_SLIDER_THUMB_ID || !m_pThumb || !m_pThumb->IsWindow()) return 1;
    // Posted: the button may be up again by now, and then there is no drag to start.
    if (::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) >= 0) return 1;
    m_pThumb->SetCapture();
    return OnThumbLButtonDown(wParam, lParam);
}

LRESULT CThemeSlider::OnThumbMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (wParam != THEME_SLIDER_THUMB_ID || !m_bDragging) return 1;
    MoveThumbTo(FromThumbPoint(lParam));
    return 1;
}

LRESULT CThemeSlider::OnThumbLButtonUp(WPARAM wParam, LPARAM lParam)
{
    if (wParam != THEME_SLIDER_THUMB_ID) return 1;
    m_bDragging = FALSE;
    // The capture a double click's drag took (the system button releases only its own).
    if (m_pThumb && ::GetCapture() == m_pThumb->GetSafeHwnd()) ::ReleaseCapture();
    const CPoint point = FromThumbPoint(lParam);
    // Our own WM_LBUTTONUP handler reports the release.
    PostMessage(WM_LBUTTONUP, static_cast<WPARAM>(GetDlgCtrlID()), MAKELPARAM(point.x, point.y));
    return 1;
}
