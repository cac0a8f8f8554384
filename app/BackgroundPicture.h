#pragma once
// A window's background picture as a 32-bit DIB section: the skin library draws such a picture,
// drawn whole at its own size, straight from it and holds no second copy of its pixels (a
// device-dependent bitmap, as LoadBitmap makes, costs it a copy; a 24-bit section, slow blits).
#include "Framework.h"

// Loads the bitmap resource into the bitmap (releasing what it held); FALSE when it is missing.
BOOL LoadBackgroundPicture(CBitmap& bitmap, UINT nIDPicture);
