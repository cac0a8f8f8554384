/*
 * Turns a picture into a window region: its pixels are read as 32-bit rows, the runs that are not
 * magenta are collected, and Windows gets them as one block of region data. ReadPixels and the run
 * loop must agree that row 0 is the top. The bitmap and region handles returned belong to the
 * caller.
 */
#include "PictureShape.h"

#include <algorithm>
#include <vector>

namespace {

constexpr DWORD kSeeThroughPixel = 0xFF00FF; // magenta as GetDIBits gives it (0x00RRGGBB)

// Rows of 32-bit pixels, top-down.
std::vector<DWORD> ReadPixels(HBITMAP hBitmap, int width, int height)
{
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for the top row first; a positive one would turn the shape upside
    // down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    // The bitmap must not be selected into a device context during this call.
    GetDIBits(screen, hBitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

bool IsSeeThrough(DWORD pixel) { return (pixel & 0xFFFFFF) == kSeeThroughPixel; }

} // namespace

HBITMAP LoadPictureResource(UINT nIDPicture)
{
    return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDPicture),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HRGN CreateRegionFromPicture(HBITMAP hPicture)
{
    BITMAP info{};
    if (!GetObjectW(hPicture, sizeof info, &info)) return nullptr;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    const std::vector<DWORD> pixels = ReadPixels(hPicture, width, height);

    std::vector<RECT> runs;
    for (int y = 0; y < height; ++y) {
        const DWORD* row = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (IsSeeThrough(row[x])) {
                ++x;
                continue;
            }
            // If pixels 2 to 4 are solid, start is 2 and x ends at 5, because the right edge of a
            // region rectangle is exclusive.
            const int start = x;
            while (x < width && !IsSeeThrough(row[x])) ++x;
            runs.push_back({start, y, x, y + 1});
        }
    }
    // RGNDATA needs the header and the rectangles in one buffer; without runs only the header is
    // left.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    region->rdh.dwSize = sizeof(RGNDATAHEADER);
    region->rdh.iType = RDH_RECTANGLES;
    region->rdh.nCount = static_cast<DWORD>(runs.size());
    region->rdh.rcBound = {0, 0, width, height};
    std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(region->Buffer));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
}

POINT ScreenCentredOrigin(int width, int height)
{
    // Each half is cut on its own: a screen of 1920 and a width of 501 give 960 - 250 = 710.
    return {GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2};
}
