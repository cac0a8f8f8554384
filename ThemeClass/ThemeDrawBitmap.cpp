// Bitmap routines: transparent stretch and copy, nine-grid, tiling and alignment.
#include "GdiScope.h"
#include "KeyedBlit.h"
#include "PreparedPictures.h"
#include "ThemeDraw.h"

#include <algorithm>

using themeclass::DrawKeyed;
using themeclass::KeyedSource;

namespace {

// An inverted rectangle counts as empty too, so code past this test can rely on a positive width
// and height.
bool IsEmpty(const RECT& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

// (0, 0, width, height) of the bitmap; empty when the handle is no bitmap.
RECT WholeBitmap(HBITMAP hBitmap)
{
    BITMAP bm = {};
    if (!hBitmap || !GetObjectW(hBitmap, sizeof(bm), &bm)) return RECT{0, 0, 0, 0};
    return RECT{0, 0, bm.bmWidth, bm.bmHeight};
}

// Says how the four corners are drawn; the edges and the centre are stretched in either case.
enum class CornerDraw { Stretch, Copy };

// Cuts the frame into three columns and rows (corners cornerW x cornerH) and lays them onto
// rcDst: centre, top, bottom, left, right, then the four corners.
void DrawNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst, int cornerW, int cornerH,
                  CornerDraw corners)
{
    // Lives until the function returns, so it spans the single copy as well as all nine pieces.
    const themeclass::PreparedPictureBatch batch;
    // At the frame's own size every piece lands unstretched where it lies in the frame, so the
    // nine pieces are one copy of the frame.
    if (rcDst.right - rcDst.left == rcFrame.right - rcFrame.left &&
        rcDst.bottom - rcDst.top == rcFrame.bottom - rcFrame.top) {
        DrawKeyed(hDC, hBitmap, rcFrame, rcDst, KeyedSource::Copy);
        return;
    }
    // Cut positions on each axis; piece i runs from entry i to entry i + 1. A frame 0 to 30 with
    // corners of 10 is cut at 0, 10, 20, 30, and a destination 0 to 100 at 0, 10, 90, 100, so the
    // middle 10 pixels stretch over 80. A destination narrower than two corners makes the middle
    // entries cross: the corners overlap.
    const int srcX[4] = {rcFrame.left, rcFrame.left + cornerW, rcFrame.right - cornerW, rcFrame.right};
    const int srcY[4] = {rcFrame.top, rcFrame.top + cornerH, rcFrame.bottom - cornerH, rcFrame.bottom};
    const int dstX[4] = {rcDst.left, rcDst.left + cornerW, rcDst.right - cornerW, rcDst.right};
    const int dstY[4] = {rcDst.top, rcDst.top + cornerH, rcDst.bottom - cornerH, rcDst.bottom};

    struct Piece {
        int column, row;
    };
    // Pairs are column, then row. Corners come last, so where pieces overlap in a small
    // destination the corners stay on top.
    static const Piece order[9] = {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (const Piece& piece : order) {
        const int c = piece.column;
        const int r = piece.row;
        const RECT src = {srcX[c], srcY[r], srcX[c + 1], srcY[r + 1]};
        const RECT dst = {dstX[c], dstY[r], dstX[c + 1], dstY[r + 1]};
        const bool isCorner = c != 1 && r != 1;
        // A corner has the same size in source and destination, so neither way of drawing changes
        // its scale.
        const bool copy = isCorner && corners == CornerDraw::Copy;
        DrawKeyed(hDC, hBitmap, src, dst, copy ? KeyedSource::Copy : KeyedSource::Stretch);
    }
}

// Up to 102 the corner is a third, at most 34; from 103 on it is 50, which still leaves at least 3
// pixels between the two corners.
int CappedCorner(int frameExtent) { return frameExtent <= 102 ? frameExtent / 3 : 50; }

} // namespace

void StretchTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst)
{
    DrawKeyed(hDC, hBitmap, rcSrc, rcDst, KeyedSource::Stretch);
}

void BlitTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst)
{
    DrawKeyed(hDC, hBitmap, rcSrc, rcDst, KeyedSource::Copy);
}

void DrawBitmapStretched(HDC hDC, HBITMAP hBitmap, const RECT& rcDst)
{
    StretchTransparent(hDC, hBitmap, WholeBitmap(hBitmap), rcDst);
}

void DrawBitmapNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcDst)
{
    const RECT frame = WholeBitmap(hBitmap);
    if (IsEmpty(frame)) return;
    // The whole-bitmap rectangle starts at 0, so right and bottom are its width and height. Below
    // 3 pixels the corner size is 0 and the centre takes that whole extent.
    DrawNineGrid(hDC, hBitmap, frame, rcDst, frame.right / 3, frame.bottom / 3, CornerDraw::Stretch);
}

void DrawFrameNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst)
{
    if (IsEmpty(rcFrame)) return;
    const int width = rcFrame.right - rcFrame.left;
    const int height = rcFrame.bottom - rcFrame.top;
    DrawNineGrid(hDC, hBitmap, rcFrame, rcDst, width / 3, height / 3, CornerDraw::Copy);
}

void DrawRectNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst)
{
    if (IsEmpty(rcFrame) || IsEmpty(rcDst)) return;
    const int width = rcFrame.right - rcFrame.left;
    const int height = rcFrame.bottom - rcFrame.top;
    DrawNineGrid(hDC, hBitmap, rcFrame, rcDst, CappedCorner(width), CappedCorner(height),
                 CornerDraw::Stretch);
}

void DrawBitmapTiled(HDC hDC, HBITMAP hBitmap, const RECT& rcDst)
{
    if (!hDC || !hBitmap) return;
    // The pattern is aligned to the DC's brush origin, so a tile need not start at rcDst's corner.
    themeclass::ScopedBrush pattern(CreatePatternBrush(hBitmap));
    if (pattern) FillRect(hDC, &rcDst, pattern.get());
}

void TileTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst)
{
    // An empty frame would never advance.
    if (IsEmpty(rcFrame)) return;
    const themeclass::PreparedPictureBatch batch;
    const int tileW = rcFrame.right - rcFrame.left;
    const int tileH = rcFrame.bottom - rcFrame.top;
    // With a tile 10 wide and a destination 25 wide, tiles start at 0, 10 and 20, and the last is
    // cut to 5.
    for (int top = rcDst.top; top < rcDst.bottom; top += tileH) {
        for (int left = rcDst.left; left < rcDst.right; left += tileW) {
            const RECT tile = {left, top, std::min<LONG>(left + tileW, rcDst.right),
                               std::min<LONG>(top + tileH, rcDst.bottom)};
            // A cut tile must be copied, not stretched: it then shows the frame's top-left part at
            // full scale instead of a squeezed frame.
            BlitTransparent(hDC, hBitmap, rcFrame, tile);
        }
    }
}

// Right wins over centre and bottom over vertical centre when both flags are set. The result is
// not clipped to rcDst: an image 30 wide centred in 0 to 20 goes from -5 to 25.
RECT AlignImageRect(UINT nAlign, SIZE image, const RECT& rcDst)
{
    const int centreX = (rcDst.left + rcDst.right) / 2;
    const int centreY = (rcDst.top + rcDst.bottom) / 2;
    RECT rc;
    if (nAlign & DT_RIGHT)
        rc.left = rcDst.right - image.cx;
    else if (nAlign & DT_CENTER)
        rc.left = centreX - image.cx / 2;
    else
        rc.left = rcDst.left;
    if (nAlign & DT_BOTTOM)
        rc.top = rcDst.bottom - image.cy;
    else if (nAlign & DT_VCENTER)
        rc.top = centreY - image.cy / 2;
    else
        rc.top = rcDst.top;
    // The image keeps its own size, odd sizes included.
    rc.right = rc.left + image.cx;
    rc.bottom = rc.top + image.cy;
    return rc;
}

void DrawBitmapAligned(HDC hDC, HBITMAP hBitmap, UINT nAlign, const RECT& rcDst)
{
    const RECT whole = WholeBitmap(hBitmap);
    // Source and destination have equal size here, so the stretch keeps the scale. A null bitmap
    // gives an empty source, and nothing is drawn.
    StretchTransparent(hDC, hBitmap, whole, AlignImageRect(nAlign, SIZE{whole.right, whole.bottom}, rcDst));
}

void DrawFrameAligned(HDC hDC, HBITMAP hBitmap, UINT nAlign, const RECT& rcFrame, const RECT& rcDst)
{
    const SIZE image = {rcFrame.right - rcFrame.left, rcFrame.bottom - rcFrame.top};
    // The copy takes its extent from the destination, which the alignment has given exactly the
    // frame's size, so no neighbouring frame of the strip shows.
    BlitTransparent(hDC, hBitmap, rcFrame, AlignImageRect(nAlign, image, rcDst));
}
