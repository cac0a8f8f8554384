#pragma once
// Pictures for a display scale. The program carries each bitmap resource n drawn for the scales
// above 100 % as a resource named "S<percent>_<n>" (S150_198), deflated (PACKEDBMP, see
// PackedPicture.h) or a plain BITMAP, each dimension
// MulDiv(size, percent, 100), a strip of N frames N times the scaled frame wide. A picture
// without its scaled drawing is stretched from the 100 % one to that size: softer, but the
// control has its size. A keyed picture (one holding the key colour, magenta) is stretched by
// nearest neighbour, so its key edges stay hard; others are smoothed.
#include <windows.h>

#include <string>

#include "DisplayScale.h"
#include "Framework.h"

namespace themeclass {

constexpr COLORREF kPictureKeyColour = RGB(255, 0, 255);

// "S150_198".
std::wstring ScaledPictureName(UINT nIDBitmap, int percent);
// The size of a picture of 100 % size (cx, cy) of nFrames equal frames at percent.
SIZE ScaledPictureSize(SIZE size, int nFrames, int percent);

// Loads bitmap nIDBitmap for the scale into bitmap (replacing what it holds), as LoadBitmap
// would at 100 %. FALSE when the program has not even the 100 % picture.
BOOL LoadBitmapForScale(CBitmap& bitmap, UINT nIDBitmap, DisplayScale scale, int nFrames = 1);

// The same picture as a 32-bit DIB section (what the keyed draw copies from fastest); null when
// missing.
HBITMAP LoadPictureSectionForScale(UINT nIDBitmap, DisplayScale scale, int nFrames = 1);

// The picture stretched frame by frame to its size at percent (keyed pictures by nearest
// neighbour), as a 32-bit DIB section; null on failure.
HBITMAP StretchPictureForScale(HBITMAP hPicture, int nFrames, int percent);

} // namespace themeclass
