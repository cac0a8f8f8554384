// Rules of the skin menu's look.
#include "MenuAppearance.h"

int MenuStateFrame(int nState, int nFrames)
{
    if (nFrames <= 1) return 0;
    // With two frames, hot and pressed share the second.
    if (nFrames == 2) return nState == MENU_ITEM_NORMAL ? 0 : 1;
    return nState;
}

void ScaleMenuAppearance(CMenuAppearance& appearance, themeclass::DisplayScale scale)
{
    // Scales in place, so a second call on the same object would scale the lengths again.
    for (int* length : {&appearance.m_nItemHeight, &appearance.m_nMarkWidth, &appearance.m_nArrowWidth,
                        &appearance.m_nSeparatorHeight, &appearance.m_nMargin, &appearance.m_nEdgeWidth,
                        &appearance.m_nFontHeight})
        *length = scale.Px(*length);
}

int MenuWidthFor(int nWidestText, int nMargin, int nEdgeWidth, themeclass::DisplayScale scale)
{
    // At 96 DPI a text of 69 or 70 pixels gives 80, and one of 100 gives 110; default margin and
    // edge then add 8.
    const int text = nWidestText < scale.Px(70) ? scale.Px(80) : nWidestText + scale.Px(10);
    return text + 2 * (nMargin + nEdgeWidth);
}

int MenuCharWidth(wchar_t ch, int nGlyphWidth, int nFontHeight)
{
    return (ch > 0x7F ? nFontHeight + 3 : nGlyphWidth) + 2;
}
