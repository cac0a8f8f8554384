#pragma once
// Names for the mode numbers that skin controls keep in their public int members
// (m_nFillMode, m_nDrawMode, m_nBackMode, m_nMarkMode, ...). Owners may set the numbers
// directly; the library compares with these names.

// What a control paints as its face or background.
enum ThemeFillMode {
    THEME_FILL_NONE = 0,      // nothing: the parent shows through
    THEME_FILL_COLOR_BOX = 1, // a box in the fill colour with its edges
    THEME_FILL_BITMAP = 2,    // the loaded bitmap (one frame of a strip for the buttons)
};

// How a bitmap, or one frame of a strip, fills a rectangle. Other values draw nothing.
enum ThemeDrawMode {
    THEME_DRAW_NINE_GRID = 0,
    THEME_DRAW_STRETCHED = 1,
    THEME_DRAW_TILED = 2,
    THEME_DRAW_ALIGNED = 3, // natural size, placed by the alignment flags
};

// The mark of a check box or radio button.
enum ThemeMarkMode {
    THEME_MARK_NONE = 0,
    THEME_MARK_DRAWN = 1,
    THEME_MARK_BITMAP = 2, // unchecked and checked halves of one bitmap
};
