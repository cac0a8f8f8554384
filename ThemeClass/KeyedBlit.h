#pragma once
// The colour-key composition behind every transparent bitmap routine.
#include <windows.h>

namespace themeclass {

enum class KeyedSource {
    Stretch, // the source rectangle is stretched onto the destination
    Copy,    // the destination's size is copied from the source rectangle's top-left corner
};

enum class KeyedComposition {
    Prepared,     // the prepared picture of this part and size (made on the first draw), two blits
    MaskBltFirst, // one MaskBlt; the three-blit path only when the device refuses it
    BlitsOnly,    // always the three-blit path (printers and old drivers have no MaskBlt)
};

// Draws the source part of the bitmap onto rcDst of the target, leaving out magenta pixels.
// Nothing is drawn when either rectangle is empty or the bitmap cannot be used. Every
// composition gives the same pixels; where a prepared picture cannot be used (a target of
// fewer than 24 bits per pixel) the MaskBlt composition draws.
void DrawKeyed(HDC hTarget, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst, KeyedSource source,
               KeyedComposition composition = KeyedComposition::Prepared);

} // namespace themeclass
