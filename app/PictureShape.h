#pragma once
// Windows shaped and sized by a picture: its magenta pixels are cut out of the window.
#include <windows.h>

// Loads a bitmap resource of the program as a DIB section; null when it is missing.
HBITMAP LoadPictureResource(UINT nIDPicture);

// One rectangle per run of non-magenta pixels of each row, combined into a region.
HRGN CreateRegionFromPicture(HBITMAP hPicture);

// Where a window of this size sits centred on the screen (integer halves).
POINT ScreenCentredOrigin(int width, int height);
