// Rules of the skin menu's look.
#include "MenuAppearance.h"

int MenuStateFrame(int nState, int nFrames)
{
    if (nFrames <= 1) return 0;
    if (nFrames == 2) return nState == MENU_ITEM_NORMAL ? 0 : 1;
    return nState;
}

int MenuWidthFor(int nWidestText, int nMargin, int nEdgeWidth)
{
    const int text = nWidestText < 70 ? 80 : nWidestText + 10;
    return text + 2 * (nMargin + nEdgeWidth);
}

int MenuCharWidth(wchar_t ch, int nGlyphWidth, int nFontHeight)
{
    return (ch > 0x7F ? nFontHeight + 3 : nGlyphWidth) + 2;
}
