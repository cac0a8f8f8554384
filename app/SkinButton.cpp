/*
 * Draws a button from a bitmap of four equal frames side by side, one per state. The mouse
 * handlers only set the pressed and hover flags and ask for a repaint, and DrawItem then copies
 * the frame that CurrentState picks.
 */
#include "SkinButton.h"

#include "HostScale.h"
#include "MouseTracking.h"
#include "ScaledPicture.h"

#include <commctrl.h>

namespace {
constexpr int kStateCount = 4;
} // namespace

BEGIN_MESSAGE_MAP(CSkinButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CSkinButton::PreSubclassWindow()
{
    ModifyStyle(0, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CSkinButton::LoadFace(UINT nIDBitmap) { return LoadFace(nIDBitmap, themeclass::HostScaleOf(m_hWnd)); }

BOOL CSkinButton::LoadFace(UINT nIDBitmap, themeclass::DisplayScale scale)
{
    // The old picture goes first, so it is gone even when the load fails.
    if (m_bmpSkin.GetSafeHandle()) m_bmpSkin.DeleteObject();
    const BOOL loaded = themeclass::LoadBitmapForScale(m_bmpSkin, nIDBitmap, scale, kStateCount);
    if (loaded) Invalidate(TRUE);
    return loaded;
}

void CSkinButton::RebuildInPlace(CWnd* pParent, UINT nID, UINT nIDBitmap)
{
    RebuildInPlace(pParent, nID, nIDBitmap, themeclass::HostScaleOf(pParent->GetSafeHwnd()));
}

void CSkinButton::RebuildInPlace(CWnd* pParent, UINT nID, UINT nIDBitmap, themeclass::DisplayScale scale)
{
    // The place is read while the window still exists, then turned into the parent's client
    // coordinates, which Create takes for a child.
    CRect place;
    GetWindowRect(&place);
    pParent->ScreenToClient(&place);
    DestroyWindow();
    Create(L"", WS_CHILD | WS_VISIBLE, place, pParent, nID);
    LoadFace(nIDBitmap, scale);
}

CSkinButton::State CSkinButton::CurrentState() const
{
    // The order is the priority: a disabled button looks disabled even while pressed or hovered.
    if (!IsWindowEnabled()) return kDisabled;
    if (m_bPressed) return kPressed;
    if (m_bHover) return kHover;
    return kNormal;
}

void CSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!m_bmpSkin.GetSafeHandle()) return;
    BITMAP info{};
    m_bmpSkin.GetBitmap(&info);
    // A bitmap 124 pixels wide has frames of 31, so state value 2 is copied from x = 62.
    const int frameWidth = info.bmWidth / kStateCount;

    CDC target;
    target.Attach(lpDrawItemStruct->hDC);
    CDC images;
    images.CreateCompatibleDC(&target);
    images.SelectObject(&m_bmpSkin);
    const RECT& rc = lpDrawItemStruct->rcItem;
    target.BitBlt(rc.left, rc.top, frameWidth, info.bmHeight, &images, CurrentState() * frameWidth, 0,
                  SRCCOPY);
}

void CSkinButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bPressed = 1;
    Invalidate(FALSE);
    CButton::OnLButtonDown(nFlags, point);
}

void CSkinButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Cleared before the base call, which can send the click to the parent and run its handler
    // before returning.
    m_bPressed = 0;
    Invalidate();
    CButton::OnLButtonUp(nFlags, point);
}

void CSkinButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsWindowEnabled()) themeclass::TrackHoverAndLeave(m_hWnd);
    CButton::OnMouseMove(nFlags, point);
}

void CSkinButton::OnMouseHover(UINT, CPoint)
{
    // OnMouseLeave is what clears m_bHover, so a leave message must be due once it is set.
    themeclass::TrackLeaveOnly(m_hWnd);
    m_bHover = 1;
    Invalidate(FALSE);
}

void CSkinButton::OnMouseLeave()
{
    m_bHover = 0;
    Invalidate();
}
