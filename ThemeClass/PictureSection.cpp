/*
 * Loads a bitmap resource, converts it to a 32-bit section and attaches that to the caller's
 * CBitmap. Attach comes last, so a failed load or conversion leaves the CBitmap as it was.
 */
#include "PictureSection.h"

#include "GdiScope.h"
#include "ScaledPicture.h"

namespace {

// The picture's pixels converted into a new 32-bit DIB section of its size; null on failure.
HBITMAP CopyAs32Bit(HBITMAP hPicture)
{
    BITMAP bm{};
    if (!GetObjectW(hPicture, sizeof bm, &bm)) return nullptr;
    BITMAPINFO info{};
    // The positive height makes the section bottom-up; GetDIBits below takes the same header, so
    // its rows fit the section's memory.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        return nullptr;
    }
    const HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, hPicture, 0, bm.bmHeight, bits, &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // Fewer rows than the height would leave part of the section unfilled, so it is deleted, not
    // returned.
    if (rows == bm.bmHeight) return section;
    DeleteObject(section);
    return nullptr;
}

} // namespace

namespace themeclass {

BOOL LoadPictureSection(CBitmap& bitmap, UINT nIDPicture)
{
    // The resource's own format first (24-bit here), then converted once.
    const ScopedBitmap loaded(static_cast<HBITMAP>(LoadImageW(
        AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDPicture), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!loaded) return FALSE;
    const HBITMAP section = CopyAs32Bit(loaded.get());
    return section && bitmap.Attach(section);
}

BOOL LoadPictureSection(CBitmap& bitmap, UINT nIDPicture, DisplayScale scale)
{
    if (scale.PictureSetPercent() == 100) return LoadPictureSection(bitmap, nIDPicture);
    const ScopedBitmap loaded(LoadPictureSectionForScale(nIDPicture, scale));
    if (!loaded) return FALSE;
    // The section is a separate bitmap, so it outlives the loaded picture, which goes at return.
    const HBITMAP section = CopyAs32Bit(loaded.get());
    return section && bitmap.Attach(section);
}

} // namespace themeclass
