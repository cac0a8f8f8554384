#pragma once
// Looks the second-half skin controls share: a whole bitmap over a rectangle by draw mode,
// bevel rings, and the font of the edit, list and combo.
#include <windows.h>

// Whole bitmap over rc by draw mode: 0 nine-grid, 1 stretched, 2 tiled, 3 aligned by nAlign;
// other modes and no bitmap draw nothing.
void DrawBitmapByMode(HDC hDC, HBITMAP hBitmap, int nDrawMode, UINT nAlign, const RECT& rc);

// nRings one-pixel outlines from rc's edge inward, light on the left and top, dark on the right
// and bottom.
void DrawBevelRings(HDC hDC, const RECT& rc, int nRings, COLORREF clrLight, COLORREF clrDark);

// The text font of the skin edit, list box and combo box: weight 700 when bold, else 100, in
// the skin face. The caller owns the font.
HFONT CreateSkinControlFont(int nHeight, BOOL bBold);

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
    if (control.m_nFillMode == 1)
        DrawFilledBox(hDC, rc, control.m_clrFill, control.m_clrEdgeTL, control.m_clrEdgeBR,
                      control.m_nEdgeWidth, control.m_nRadius);
    else if (control.m_nFillMode == 2)
        DrawBitmapByMode(hDC, control.m_bmpSkin, control.m_nDrawMode, control.m_nAlign, rc);
}

// Loads the background bitmap of a static text or group box; fill mode 2 when it loads.
template <class TControl>
BOOL LoadControlSkin(TControl& control, UINT nIDResource)
{
    if (control.m_nFillMode == 2) control.m_bmpSkin.DeleteObject();
    if (!control.m_bmpSkin.LoadBitmap(nIDResource)) return FALSE;
    control.m_nFillMode = 2;
    return TRUE;
}
