#pragma once
// Pictures of the gallery, drawn by tools/art (gallery.py) into gallery/res.
#define IDB_GALLERY_BUTTON     300 // push button strip, 4 frames of 120 x 34
#define IDB_GALLERY_CHECK_MARK 301 // check mark: unchecked | checked, 16 x 16 each
#define IDB_GALLERY_RADIO_MARK 302 // radio mark: unchecked | checked, 16 x 16 each
#define IDB_GALLERY_TRACK      303 // slider track 240 x 30
#define IDB_GALLERY_THUMB      304 // slider thumb strip, 4 frames of 20 x 30
#define IDB_GALLERY_PANEL      305 // rounded panel for nine-grid backgrounds, 60 x 60
#define IDB_GALLERY_SCENE      306 // picture: a road at dusk, 160 x 100
#define IDB_GALLERY_TILE       307 // small pattern for tiled backgrounds, 24 x 24
#define IDB_GALLERY_BADGE      308 // small round badge for aligned drawing, 40 x 40
