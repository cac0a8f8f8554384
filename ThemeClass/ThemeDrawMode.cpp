// The draw-mode switch: which bitmap routine a draw mode stands for.
#include "ThemeDraw.h"

// Takes the whole bitmap as its source. nAlign matters to the aligned mode alone, and a mode
// without a case draws nothing and reports nothing.
void DrawBitmapByMode(HDC hDC, HBITMAP hBitmap, int nDrawMode, UINT nAlign, const RECT& rcDst)
{
    switch (nDrawMode) {
    case THEME_DRAW_NINE_GRID: DrawBitmapNineGrid(hDC, hBitmap, rcDst); break;
    case THEME_DRAW_STRETCHED: DrawBitmapStretched(hDC, hBitmap, rcDst); break;
    case THEME_DRAW_TILED: DrawBitmapTiled(hDC, hBitmap, rcDst); break;
    case THEME_DRAW_ALIGNED: DrawBitmapAligned(hDC, hBitmap, nAlign, rcDst); break;
    default: break;
    }
}

// Same choice for one part of a bitmap: rcFrame is the source rectangle. A new mode needs a case
// here as well as in DrawBitmapByMode, or one of the two paths silently draws nothing.
void DrawFrameByMode(HDC hDC, HBITMAP hBitmap, int nDrawMode, UINT nAlign, const RECT& rcFrame,
                     const RECT& rcDst)
{
    switch (nDrawMode) {
    case THEME_DRAW_NINE_GRID: DrawFrameNineGrid(hDC, hBitmap, rcFrame, rcDst); break;
    case THEME_DRAW_STRETCHED: StretchTransparent(hDC, hBitmap, rcFrame, rcDst); break;
    case THEME_DRAW_TILED: TileTransparent(hDC, hBitmap, rcFrame, rcDst); break;
    case THEME_DRAW_ALIGNED: DrawFrameAligned(hDC, hBitmap, nAlign, rcFrame, rcDst); break;
    default: break;
    }
}
