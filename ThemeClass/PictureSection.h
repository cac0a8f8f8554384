#pragma once
// A bitmap resource as a 32-bit DIB section: the keyed draw copies such a picture, drawn whole at
// its own size, straight from it and holds no second copy of its pixels (a device-dependent
// bitmap, as LoadBitmap makes, costs a prepared copy; a 24-bit section, slow blits).
#include "DisplayScale.h"
#include "Framework.h"

namespace themeclass {

// Loads the bitmap resource into the bitmap (releasing what it held); FALSE when it is missing.
BOOL LoadPictureSection(CBitmap& bitmap, UINT nIDPicture);
// The same for a display scale: the picture drawn for the scale's set, else the 100 % one
// stretched (see ScaledPicture.h).
BOOL LoadPictureSection(CBitmap& bitmap, UINT nIDPicture, DisplayScale scale);

} // namespace themeclass
