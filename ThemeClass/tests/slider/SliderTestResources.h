#pragma once
// Bitmaps of the slider tests (drawn by make_pictures.py).
#define IDB_SLIDER_THUMB22     301
#define IDB_SLIDER_THUMB38     302
#define IDB_SLIDER_SPLIT_LOWER 303
#define IDB_SLIDER_SPLIT_UPPER 304
#define IDB_SLIDER_TRACK182    305
#define IDB_SLIDER_MISSING     399
