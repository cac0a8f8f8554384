#pragma once
// The look the skin menu owner shares with each of its pop-ups (copied when a pop-up opens),
// and the rules of that look that need no window.
#include <windows.h>

#include "DisplayScale.h"

#include <string>

// Lengths and the font height are 96-DPI pixels; a pop-up takes them at its scale.
class CMenuAppearance {
public:
    COLORREF m_clrItemArea = 0xDCDCDC;
    COLORREF m_clrHot = 0xEDD4B2;
    COLORREF m_clrPressed = 0x0080FF;
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrDisabled = 0x808080;
    COLORREF m_clrBack = 0xDCDCDC;
    COLORREF m_clrEdgeTL = 0x808080;
    COLORREF m_clrEdgeBR = 0x404040;
    COLORREF m_clrSeparator1 = 0x808080;
    COLORREF m_clrSeparator2 = 0x000000;
    int m_nItemHeight = 23;
    int m_nMarkWidth = 17;
    int m_nArrowWidth = 13;
    int m_nSeparatorHeight = 8;
    int m_nMargin = 2;
    int m_nEdgeWidth = 2;
    int m_nFontHeight = 12;
};

enum ThemeMenuItemState { MENU_ITEM_NORMAL = 0, MENU_ITEM_HOT = 1, MENU_ITEM_PRESSED = 2 };

// The frame of a state bitmap with nFrames frames that shows an item state; a frame count
// below 1 counts as one frame.
int MenuStateFrame(int nState, int nFrames);
// The appearance's lengths and font height at the scale.
void ScaleMenuAppearance(CMenuAppearance& appearance, themeclass::DisplayScale scale);
// Pop-up width for the widest item text: 80, or the text width + 10 from 70 pixels on, plus
// margin and border on both sides. Text, margin and border come at the scale; the three rule
// lengths are 96-DPI pixels.
int MenuWidthFor(int nWidestText, int nMargin, int nEdgeWidth, themeclass::DisplayScale scale = {});
// A character's share of the text width estimate: outside ASCII the font height + 3, else its
// glyph width; 2 more pixels each.
int MenuCharWidth(wchar_t ch, int nGlyphWidth, int nFontHeight);
