#pragma once
// Looks the static text, group box, progress bar, edit, list box and combo box share: their
// background box, bevel rings and the font of the edit, list and combo.
#include "HostScale.h"
#include "ScaledPicture.h"
#include "ThemeDraw.h"

// nRings one-pixel outlines from rc's edge inward, light on the left and top, dark on the right
// and bottom.
void DrawBevelRings(HDC hDC, const RECT& rc, int nRings, COLORREF clrLight, COLORREF clrDark);

// The text font of the skin edit, list box and combo box: weight 700 when bold, else 100, in
// the skin face. The caller owns the font.
HFONT CreateSkinControlFont(int nHeight, BOOL bBold);

// The solid brush kept in hBrush, made again when there is none or it has another colour (the
// owner changed the colour after the brush was made). The caller owns the brush.
HBRUSH KeepSolidBrush(HBRUSH& hBrush, COLORREF clr);

// Invalidates, with erasing, the part of the parent under the window, so that a control that
// draws no background of its own does not leave its old look behind.
void InvalidateParentArea(HWND hWnd);

// The background of a static text or group box from its look members: fill mode 1 a colour
// box (rounded when m_nRadius > 0, else bevelled), 2 the bitmap by draw mode, else nothing.
void DrawFilledBox(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrEdgeTL, COLORREF clrEdgeBR,
                   int nEdgeWidth, int nRadius);
template <class TControl>
void DrawControlBackground(TControl& control, HDC hDC, const RECT& rc)
{
    const themeclass::DisplayScale scale = themeclass::HostScaleOf(control.m_hWnd);
    if (control.m_nFillMode == THEME_FILL_COLOR_BOX)
        DrawFilledBox(hDC, rc, control.m_clrFill, control.m_clrEdgeTL, control.m_clrEdgeBR,
                      scale.Px(control.m_nEdgeWidth), scale.Px(control.m_nRadius));
    else if (control.m_nFillMode == THEME_FILL_BITMAP && control.m_bmpSkin.GetSafeHandle())
        DrawBitmapByMode(hDC, control.m_bmpSkin, control.m_nDrawMode, control.m_nAlign, rc);
}

// Loads the background bitmap of a static text or group box for its host's scale; fill mode 2
// when it loads. The resource is kept for a scale change.
template <class TControl>
BOOL LoadControlSkin(TControl& control, UINT nIDResource)
{
    if (control.m_nFillMode == THEME_FILL_BITMAP) control.m_bmpSkin.DeleteObject();
    if (!themeclass::LoadBitmapForScale(control.m_bmpSkin, nIDResource,
                                        themeclass::HostScaleOf(control.m_hWnd)))
        return FALSE;
    control.m_nFillMode = THEME_FILL_BITMAP;
    control.m_nSkinId = nIDResource;
    return TRUE;
}

// After the host's scale changed: the background LoadControlSkin loaded, again for the new scale.
template <class TControl>
void ReloadControlSkin(TControl& control)
{
    if (control.m_nFillMode == THEME_FILL_BITMAP && control.m_nSkinId != 0)
        LoadControlSkin(control, control.m_nSkinId);
    if (control.GetSafeHwnd()) control.Invalidate(TRUE);
}
