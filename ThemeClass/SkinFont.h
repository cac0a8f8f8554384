#pragma once
// The skin face ("돋움") at a height and weight, as the list, its header and the menus use it.
#include "Framework.h"
#include "ThemeStateButton.h"

inline BOOL CreateSkinFont(CFont& font, int nHeight, int nWeight)
{
    font.DeleteObject();
    return font.CreateFont(nHeight, 0, 0, 0, nWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                           THEME_SKIN_FACE);
}
