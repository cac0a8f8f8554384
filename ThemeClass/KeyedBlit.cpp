#include "KeyedBlit.h"

#include "GdiScope.h"
#include "PreparedPictures.h"
#include "ThemeDraw.h"

namespace themeclass {
namespace {

// MaskBlt: where the mask bit is 1 the target stays (D, 0xAA), where it is 0 the source is
// copied (SRCCOPY, 0xCC).
constexpr DWORD ROP_KEEP_TARGET_WHERE_MASK_SET = 0xCCAA0020;
// Keeps the image only where the mask bit is 0 (D and not S).
constexpr DWORD ROP_ERASE_WHERE_MASK_SET = 0x00220326;

bool IsEmpty(const RECT& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }

// Monochrome blits into a colour DC map 1 bits to the background colour and 0 bits to the text
// colour; the three-blit composition needs white and black there.
void UseWhiteOnBlack(HDC hDC)
{
    SetBkColor(hDC, RGB(255, 255, 255));
    SetTextColor(hDC, RGB(0, 0, 0));
}

void ComposeThroughBuffer(HDC hTarget, const RECT& rcDst, HDC hColour, HBITMAP hMaskBitmap)
{
    const int width = rcDst.right - rcDst.left;
    const int height = rcDst.bottom - rcDst.top;
    ScopedMemoryDC buffer(hTarget);
    ScopedMemoryDC maskDC(hTarget);
    ScopedBitmap bufferBitmap(CreateCompatibleBitmap(hTarget, width, height));
    if (!buffer || !maskDC || !bufferBitmap) return;
    ScopedSelect selectBuffer(buffer.get(), bufferBitmap.get());
    ScopedSelect selectMask(maskDC.get(), hMaskBitmap);
    const HDC hMask = maskDC.get();
    UseWhiteOnBlack(buffer.get());
    UseWhiteOnBlack(hColour);

    BitBlt(buffer.get(), 0, 0, width, height, hTarget, rcDst.left, rcDst.top, SRCCOPY);
    BitBlt(buffer.get(), 0, 0, width, height, hMask, 0, 0, SRCAND);
    BitBlt(hColour, 0, 0, width, height, hMask, 0, 0, ROP_ERASE_WHERE_MASK_SET);
    BitBlt(buffer.get(), 0, 0, width, height, hColour, 0, 0, SRCPAINT);
    BitBlt(hTarget, rcDst.left, rcDst.top, width, height, buffer.get(), 0, 0, SRCCOPY);
}

} // namespace

void DrawKeyed(HDC hTarget, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst, KeyedSource source,
               KeyedComposition composition)
{
    if (!hTarget || !hBitmap || IsEmpty(rcSrc) || IsEmpty(rcDst)) return;
    if (composition == KeyedComposition::Prepared && DrawPrepared(hTarget, hBitmap, rcSrc, rcDst, source))
        return;
    const int width = rcDst.right - rcDst.left;
    const int height = rcDst.bottom - rcDst.top;

    ScopedMemoryDC sourceDC(hTarget);
    ScopedMemoryDC colourDC(hTarget);
    ScopedBitmap colour(CreateCompatibleBitmap(hTarget, width, height));
    ScopedBitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
    if (!sourceDC || !colourDC || !colour || !mask) return;

    ScopedSelect selectSource(sourceDC.get(), hBitmap);
    if (!selectSource.ok()) return;
    ScopedSelect selectColour(colourDC.get(), colour.get());

    // Magenta first, so whatever the source does not cover stays transparent.
    RECT whole = {0, 0, width, height};
    {
        ScopedBrush key(CreateSolidBrush(THEME_COLOR_KEY));
        FillRect(colourDC.get(), &whole, key.get());
    }
    if (source == KeyedSource::Stretch) {
        // Shrinking must drop pixels, not AND them into their neighbours, or the key would smear.
        SetStretchBltMode(colourDC.get(), COLORONCOLOR);
        StretchBlt(colourDC.get(), 0, 0, width, height, sourceDC.get(), rcSrc.left, rcSrc.top,
                   rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top, SRCCOPY);
    } else {
        BitBlt(colourDC.get(), 0, 0, width, height, sourceDC.get(), rcSrc.left, rcSrc.top, SRCCOPY);
    }

    // Colour to monochrome: pixels of the background colour become 1, all others 0.
    // The mask is deselected again before MaskBlt: a bitmap lives in one DC at a time.
    {
        ScopedMemoryDC maskDC(hTarget);
        ScopedSelect selectMask(maskDC.get(), mask.get());
        if (!selectMask.ok()) return;
        SetBkColor(colourDC.get(), THEME_COLOR_KEY);
        BitBlt(maskDC.get(), 0, 0, width, height, colourDC.get(), 0, 0, SRCCOPY);
    }

    if (composition != KeyedComposition::BlitsOnly &&
        MaskBlt(hTarget, rcDst.left, rcDst.top, width, height, colourDC.get(), 0, 0, mask.get(), 0, 0,
                ROP_KEEP_TARGET_WHERE_MASK_SET)) {
        return;
    }
    ComposeThroughBuffer(hTarget, rcDst, colourDC.get(), mask.get());
}

} // namespace themeclass
