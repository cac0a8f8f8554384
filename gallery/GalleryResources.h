#pragma once
// Pictures of the gallery, drawn by tools/art (gallery.py) into gallery/res.
#define IDB_GALLERY_BUTTON         300 // push button strip, 4 frames of 120 x 34
#define IDB_GALLERY_CHECK_MARK     301 // check mark: unchecked | checked, 16 x 16 each
#define IDB_GALLERY_RADIO_MARK     302 // radio mark: unchecked | checked, 16 x 16 each
#define IDB_GALLERY_TRACK          303 // slider track 240 x 30
#define IDB_GALLERY_THUMB          304 // slider thumb strip, 4 frames of 20 x 30
#define IDB_GALLERY_PANEL          305 // rounded panel for nine-grid backgrounds, 60 x 60
#define IDB_GALLERY_SCENE          306 // picture: a road at dusk, 160 x 100
#define IDB_GALLERY_TILE           307 // small pattern for tiled backgrounds, 24 x 24
#define IDB_GALLERY_BADGE          308 // small round badge for aligned drawing, 40 x 40
#define IDB_GALLERY_MENU_STATES    309 // menu item backgrounds, 3 frames of 40 x 24 (normal, hot, pressed)
#define IDB_GALLERY_MENU_SEPARATOR 310 // menu separator, 40 x 8
#define IDB_GALLERY_LIST_CHECK     311 // list check box: unchecked | checked, 11 x 11 each

// The menus of the menu page: one top-level entry per menu button.
#define IDR_GALLERY_MENU       400
#define ID_GALLERY_RECORD      401
#define ID_GALLERY_PHOTO       402
#define ID_GALLERY_SOUND       403
#define ID_GALLERY_NIGHT       404
#define ID_GALLERY_RES_1080    405
#define ID_GALLERY_RES_720     406
#define ID_GALLERY_RES_480     407
#define ID_GALLERY_FPS_30      408
#define ID_GALLERY_FPS_24      409
#define ID_GALLERY_FPS_15      410
#define ID_GALLERY_FORMAT      411
#define ID_GALLERY_ZOOM_IN     421
#define ID_GALLERY_ZOOM_OUT    422
#define ID_GALLERY_GRID        423
#define ID_GALLERY_LAYOUT_ONE  424
#define ID_GALLERY_LAYOUT_TWO  425
#define ID_GALLERY_LAYOUT_FOUR 426
