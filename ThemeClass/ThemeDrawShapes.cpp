// Solid shapes: bevelled and rounded boxes, outline lines, thick lines and ellipses.
#include "GdiScope.h"
#include "ThemeDraw.h"

#include <algorithm>

using themeclass::ScopedBrush;
using themeclass::ScopedPen;
using themeclass::ScopedSelect;

// The sides are drawn as one walk: up the left side, along the top, down the right and back along
// the bottom. LineTo leaves out its end pixel, so a corner takes the colour of the side that
// starts there: top-left is clrTop, bottom-left is clrLeft. The right and bottom coordinates are
// themselves drawn.
void DrawEdgeLines(HDC hDC, COLORREF clrLeft, COLORREF clrTop, COLORREF clrRight, COLORREF clrBottom,
                   int left, int top, int right, int bottom)
{
    if (!hDC) return;
    ScopedPen penLeft(CreatePen(PS_SOLID, 1, clrLeft));
    ScopedPen penTop(CreatePen(PS_SOLID, 1, clrTop));
    ScopedPen penRight(CreatePen(PS_SOLID, 1, clrRight));
    ScopedPen penBottom(CreatePen(PS_SOLID, 1, clrBottom));
    // Kept so that the last SelectObject can take penBottom out of the DC before the scoped pens
    // are deleted; GDI does not delete a pen that is still selected.
    const HGDIOBJ hOldPen = SelectObject(hDC, penLeft.get());
    MoveToEx(hDC, left, bottom, nullptr);
    LineTo(hDC, left, top);
    SelectObject(hDC, penTop.get());
    LineTo(hDC, right, top);
    SelectObject(hDC, penRight.get());
    LineTo(hDC, right, bottom);
    SelectObject(hDC, penBottom.get());
    LineTo(hDC, left, bottom);
    SelectObject(hDC, hOldPen);
}

void FillBevelRect(HDC hDC, const RECT& rc, COLORREF clrFill, int nRings, COLORREF clrLight, COLORREF clrDark)
{
    if (!hDC) return;
    {
        ScopedBrush fill(CreateSolidBrush(clrFill));
        FillRect(hDC, &rc, fill.get());
    }
    // DrawEdgeLines draws on its right and bottom coordinates, while a RECT excludes them, hence
    // the minus 1. A box of 0..10 gets its first ring at 0..9 and the second at 1..8.
    RECT ring = {rc.left, rc.top, rc.right - 1, rc.bottom - 1};
    for (int i = 0; i < nRings; ++i) {
        DrawEdgeLines(hDC, clrLight, clrLight, clrDark, clrDark, ring.left, ring.top, ring.right,
                      ring.bottom);
        InflateRect(&ring, -1, -1);
    }
}

void FillRoundRect(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrPen, int nPenWidth, int nRadius)
{
    if (!hDC) return;
    // A wide pen is centred on the outline; pull the outline in so the pen stays inside rc.
    const int half = nPenWidth / 2;
    // An even pen has no middle pixel, so the right and bottom move in by one less. Width 4 gives
    // half 2 and shrink 1, turning 0..20 into 2..19; width 3 gives 1 and 1, turning it into 1..19.
    const int shrink = (nPenWidth % 2 == 0) ? half - 1 : half;
    // Negative coordinates become 0, so a box reaching past the origin is reshaped, not clipped.
    const int left = std::max(0, static_cast<int>(rc.left) + half);
    const int top = std::max(0, static_cast<int>(rc.top) + half);
    const int right = std::max(0, static_cast<int>(rc.right) - shrink);
    const int bottom = std::max(0, static_cast<int>(rc.bottom) - shrink);

    ScopedBrush fill(CreateSolidBrush(clrFill));
    ScopedPen pen(CreatePen(PS_SOLID, nPenWidth, clrPen));
    // Declared after the brush and pen, so the selections end before the objects they use are
    // deleted.
    ScopedSelect selectBrush(hDC, fill.get());
    ScopedSelect selectPen(hDC, pen.get());
    RoundRect(hDC, left, top, right, bottom, nRadius, nRadius);
}

void DrawLine2(HDC hDC, COLORREF clr, POINT ptFrom, POINT ptTo)
{
    if (!hDC) return;
    ScopedPen pen(CreatePen(PS_SOLID, 2, clr));
    ScopedSelect selectPen(hDC, pen.get());
    MoveToEx(hDC, ptFrom.x, ptFrom.y, nullptr);
    LineTo(hDC, ptTo.x, ptTo.y);
}

void DrawEllipse(HDC hDC, const RECT& rc, COLORREF clrPen, COLORREF clrFill)
{
    if (!hDC) return;
    ScopedBrush fill(CreateSolidBrush(clrFill));
    ScopedPen pen(CreatePen(PS_SOLID, 1, clrPen));
    ScopedSelect selectBrush(hDC, fill.get());
    ScopedSelect selectPen(hDC, pen.get());
    Ellipse(hDC, rc.left, rc.top, rc.right, rc.bottom);
}
