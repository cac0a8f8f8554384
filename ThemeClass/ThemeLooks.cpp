/*
 * GDI helpers without state of their own, which draw into the caller's DC or return a handle the
 * caller owns. Sizes are taken as device pixels: DrawControlBackground scales the edge width and
 * radius before it calls DrawFilledBox.
 */
#include "ThemeLooks.h"

#include "ThemeDraw.h"
#include "ThemeStateButton.h"

void DrawBevelRings(HDC hDC, const RECT& rc, int nRings, COLORREF clrLight, COLORREF clrDark)
{
    // For a box from 0,0 to 100,20 the first ring uses 0,0 to 99,19 and the second 1,1 to 98,18.
    RECT ring = {rc.left, rc.top, rc.right - 1, rc.bottom - 1};
    for (int i = 0; i < nRings; ++i) {
        DrawEdgeLines(hDC, clrLight, clrLight, clrDark, clrDark, ring.left, ring.top, ring.right,
                      ring.bottom);
        InflateRect(&ring, -1, -1);
    }
}

HFONT CreateSkinControlFont(int nHeight, BOOL bBold)
{
    return CreateFontW(nHeight, 0, 0, 0, bBold ? FW_BOLD : FW_THIN, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       THEME_SKIN_FACE);
}

void InvalidateParentArea(HWND hWnd)
{
    const HWND hParent = GetParent(hWnd);
    if (!hParent) return;
    RECT rc;
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rc), 2);
    InvalidateRect(hParent, &rc, TRUE);
}

void DrawFilledBox(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrEdgeTL, COLORREF clrEdgeBR,
                   int nEdgeWidth, int nRadius)
{
    // A rounded box has one edge colour, clrEdgeTL; clrEdgeBR counts only for the bevelled one.
    if (nRadius > 0)
        FillRoundRect(hDC, rc, clrFill, clrEdgeTL, nEdgeWidth, nRadius);
    else
        FillBevelRect(hDC, rc, clrFill, nEdgeWidth, clrEdgeTL, clrEdgeBR);
}

HBRUSH KeepSolidBrush(HBRUSH& hBrush, COLORREF clr)
{
    LOGBRUSH lb{};
    // The brush itself is asked for its colour, so no second record can go stale. On a mismatch
    // the old brush is deleted, which ends handles returned earlier.
    if (hBrush && ::GetObjectW(hBrush, sizeof(lb), &lb) == sizeof(lb) && lb.lbStyle == BS_SOLID &&
        lb.lbColor == clr)
        return hBrush;
    if (hBrush) ::DeleteObject(hBrush);
    hBrush = ::CreateSolidBrush(clr);
    return hBrush;
}
