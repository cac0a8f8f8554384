#pragma once
// Drawing routines shared by every skin control and the skin dialog host.
//
// Each leaves the given DC as it found it, every selection undone, and frees the GDI objects it
// makes for one draw. The transparent routines are not free of state: they draw through the
// process-wide cache of prepared pictures (PreparedPictures.h), made from a bitmap on its first
// draw and kept until the bitmap changes or is let go. Rectangles are left, top, right, bottom.
// Pixels of the colour key (magenta) in a source bitmap are left out by the transparent routines.
#include <windows.h>

#include "ThemeModes.h"

#include <string>
#include <vector>

constexpr COLORREF THEME_COLOR_KEY = RGB(255, 0, 255);

// Skin bitmaps hold their state images side by side; a frame is one of them, as a rectangle
// inside the bitmap. The "whole bitmap" routines use (0, 0, width, height).

// Stretches rcSrc of the bitmap onto rcDst, magenta left out. Empty rectangles draw nothing.
void StretchTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst);
// Copies without stretching the part of the bitmap that starts at rcSrc's top-left corner and
// has rcDst's size, magenta left out.
void BlitTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst);

void DrawBitmapStretched(HDC hDC, HBITMAP hBitmap, const RECT& rcDst);
// Nine-grid: corners one third of the frame keep their size, edges stretch along their length,
// the centre stretches both ways.
void DrawBitmapNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcDst);
void DrawFrameNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst);
// Nine-grid whose corners are capped at 50 pixels (for wide menu item frames).
void DrawRectNineGrid(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst);
// Opaque fill with the bitmap as a pattern brush (brush origin left as it is).
void DrawBitmapTiled(HDC hDC, HBITMAP hBitmap, const RECT& rcDst);
// Repeats the frame from rcDst's top-left corner, cutting the last row and column to fit.
void TileTransparent(HDC hDC, HBITMAP hBitmap, const RECT& rcFrame, const RECT& rcDst);

// Alignment flags are DrawText's: DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM; others are ignored.
// Returns where an image of the given size goes inside rcDst.
RECT AlignImageRect(UINT nAlign, SIZE image, const RECT& rcDst);
void DrawBitmapAligned(HDC hDC, HBITMAP hBitmap, UINT nAlign, const RECT& rcDst);
void DrawFrameAligned(HDC hDC, HBITMAP hBitmap, UINT nAlign, const RECT& rcFrame, const RECT& rcDst);

// By draw mode (ThemeDrawMode), the routines above: the whole bitmap (tiled as an opaque
// pattern) or one frame of a strip (magenta left out). Other modes draw nothing.
void DrawBitmapByMode(HDC hDC, HBITMAP hBitmap, int nDrawMode, UINT nAlign, const RECT& rcDst);
void DrawFrameByMode(HDC hDC, HBITMAP hBitmap, int nDrawMode, UINT nAlign, const RECT& rcFrame,
                     const RECT& rcDst);

// Solid box with nRings bevel outlines, light on the left and top, dark on the right and bottom.
void FillBevelRect(HDC hDC, const RECT& rc, COLORREF clrFill, int nRings, COLORREF clrLight,
                   COLORREF clrDark);
// Rounded box whose outline of the given pen width stays inside rc.
void FillRoundRect(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrPen, int nPenWidth, int nRadius);
// Four one-pixel lines: bottom-left up to top-left, across, down, back.
void DrawEdgeLines(HDC hDC, COLORREF clrLeft, COLORREF clrTop, COLORREF clrRight, COLORREF clrBottom,
                   int left, int top, int right, int bottom);
void DrawLine2(HDC hDC, COLORREF clr, POINT ptFrom, POINT ptTo);
void DrawEllipse(HDC hDC, const RECT& rc, COLORREF clrPen, COLORREF clrFill);

// Multi-line text: line breaks and the two-character escape backslash-n split the text into at
// most THEME_TEXT_MAX_LINES lines of equal height, the block centred vertically in rc; each line
// is drawn with nFormat | DT_SINGLELINE.
constexpr int THEME_TEXT_MAX_LINES = 50;
void DrawSkinText(HDC hDC, const std::wstring& strText, int nHeight, COLORREF clrText, UINT nFormat,
                  const wchar_t* lpszFace, const RECT& rc, BOOL bBold = FALSE);
// DrawSkinText with a shadow one pixel down and right first, unless the shadow colour is the
// colour key (no shadow).
void DrawSkinTextShadowed(HDC hDC, const std::wstring& strText, int nHeight, COLORREF clrText,
                          COLORREF clrShadow, UINT nFormat, const wchar_t* lpszFace, const RECT& rc,
                          BOOL bBold = FALSE);
// Backslash followed by the letter n becomes a line break (character 10).
std::wstring ExpandLineBreakEscapes(const std::wstring& strText);
// The lines DrawSkinText draws: a trailing break adds no line, an empty text is one empty line,
// lines past the limit are dropped.
std::vector<std::wstring> SplitSkinTextLines(const std::wstring& strText);

// A rectangle relative to the client area: left and top are offsets from the client's left and
// top; a right or bottom of 0 or less counts back from the client's right or bottom.
RECT ResolveClientRect(HWND hWnd, int left, int top, int right, int bottom);
RECT ResolveClientRect(HWND hWnd, const RECT& rcRelative);
// The same for a rectangle an owner gave in 96-DPI pixels: its offsets scaled to the scale of
// the window's host first.
RECT ResolveScaledClientRect(HWND hWnd, const RECT& rcRelative);

// Loads an image file (BMP, JPEG, GIF, ...) into *phBitmap, deleting the bitmap it held.
// FALSE, with *phBitmap unchanged, on any failure.
BOOL LoadPictureFile(const wchar_t* lpszPath, HBITMAP* phBitmap);
