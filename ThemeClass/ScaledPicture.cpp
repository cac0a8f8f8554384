/*
 * Supplies a bitmap at the size a display scale asks for. At 100 % that is the plain resource; at
 * other scales it is the picture drawn for that percentage or, failing that, the 100 % picture
 * stretched in memory. Both loaders follow this order and differ in what they hand over: one
 * attaches the bitmap to a CBitmap, the other returns a bare handle. Stretching copies the source
 * into 32-bit pixels, picks one sampling method for the whole picture and fills a new DIB section
 * pixel by pixel.
 */
#include "ScaledPicture.h"

#include <algorithm>
#include <vector>

#include "GdiScope.h"
#include "PackedPicture.h"

namespace themeclass {

namespace {

// The negative height makes the section top-down, and 32-bit rows need no padding, so pixel (x, y)
// is at index y * cx + x of bits. The caller owns the returned bitmap; bits stays valid only as
// long as that bitmap exists.
HBITMAP NewSection(int cx, int cy, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// The picture's pixels, top row first, as 0x00RRGGBB; empty on failure.
std::vector<DWORD> PixelsOf(HBITMAP hPicture, const BITMAP& bm)
{
    std::vector<DWORD> pixels(static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight));
    BITMAPINFO info{};
    // Whatever the bitmap's own colour depth, GetDIBits converts it to this layout, so the
    // samplers handle just one pixel format.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, -bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, hPicture, 0, static_cast<UINT>(bm.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // A partial read counts as a failure, so a caller never stretches a picture whose lower rows
    // were left at zero.
    if (rows != bm.bmHeight) pixels.clear();
    return pixels;
}

// A single exact magenta pixel makes the whole picture keyed. The top byte is masked off because
// it carries no colour, and near-magenta shades do not count.
bool HoldsKeyColour(const std::vector<DWORD>& pixels)
{
    for (DWORD pixel : pixels)
        if ((pixel & 0xFFFFFF) == 0xFF00FF) return true; // BGRA in memory: magenta reads the same
    return false;
}

// The named resource of this module, as a DIB section or as LoadBitmap makes it.
HBITMAP LoadNamed(const std::wstring& name, bool section)
{
    const HINSTANCE module = AfxGetResourceHandle();
    // The program carries its scaled sets deflated; a library user may carry plain bitmaps.
    if (const HBITMAP packed = LoadPackedPicture(module, name.c_str(), section)) return packed;
    // A missing name is an ordinary result here: the null sends the loaders on to stretching the
    // 100 % picture.
    if (!FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */)) return nullptr;
    if (!section) return LoadBitmapW(module, name.c_str());
    return static_cast<HBITMAP>(LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HBITMAP Load100(UINT nIDBitmap, bool section)
{
    const HINSTANCE module = AfxGetResourceHandle();
    if (!section) return LoadBitmapW(module, MAKEINTRESOURCEW(nIDBitmap));
    return static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(nIDBitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Samples a strip of equal frames for a picture of other frame width and height, each frame
// alone, so that no frame takes a column of its neighbour. Integer steps only.
struct FrameSampler {
    // Held by reference, so the pixel vector must outlive the sampler.
    const std::vector<DWORD>& from;
    int width, height; // of the picture sampled
    int fromFrame;     // frame width there
    int toFrame, toHeight;

    DWORD At(int frame, int x, int y) const
    {
        // There is no range check: x must be below fromFrame and y below height, which both
        // samplers ensure before they call.
        return from[static_cast<size_t>(y) * static_cast<size_t>(width) +
                    static_cast<size_t>(frame * fromFrame + x)];
    }

    // The pixel the target pixel's centre falls on: key edges stay hard.
    DWORD Nearest(int x, int y) const
    {
        const int frame = x / toFrame;
        const int inFrame = x - frame * toFrame;
        // Doubling both sides expresses the pixel's centre without fractions. From a frame of 10
        // columns to one of 15, target column 7 reads (2 * 7 + 1) * 10 / 30 = 5, and the last one,
        // 14, reads 290 / 30 = 9, still inside the frame.
        return At(frame, (2 * inFrame + 1) * fromFrame / (2 * toFrame),
                  (2 * y + 1) * height / (2 * toHeight));
    }

    // Bilinear between the four pixels around the target pixel's centre, in 1/256 steps.
    DWORD Smooth(int x, int y) const
    {
        const int frame = x / toFrame;
        const int inFrame = x - frame * toFrame;
        // The source position in 1/256 pixel, less half a pixel because colours sit at pixel
        // centres. From 10 columns to 15, target column 7 gives 1280 - 128 = 1152, which is column
        // 4 with weight 128: halfway between columns 4 and 5. Column 0 gives 85 - 128, below zero,
        // and is held at 0.
        const int fx = std::max(0, (2 * inFrame + 1) * fromFrame * 128 / toFrame - 128);
        const int fy = std::max(0, (2 * y + 1) * height * 128 / toHeight - 128);
        const int x0 = std::min(fx >> 8, fromFrame - 1), y0 = std::min(fy >> 8, height - 1);
        // At the right and bottom edges the second neighbour is the edge pixel itself, so a frame
        // never blends with the one beside it.
        const int x1 = std::min(x0 + 1, fromFrame - 1), y1 = std::min(y0 + 1, height - 1);
        const int wx = fx & 255, wy = fy & 255;
        DWORD pixel = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const auto c = [&](int px, int py) {
                return static_cast<int>((At(frame, px, py) >> shift) & 255);
            };
            const int upper = c(x0, y0) * (256 - wx) + c(x1, y0) * wx;
            const int lower = c(x0, y1) * (256 - wx) + c(x1, y1) * wx;
            // The two weightings multiply to 65536, hence the shift by 16, with half of that added
            // for rounding. Values 100 and 200 at wx 128 and wy 0 give upper = 38400, then 9830400
            // + 32768, which shifts down to 150.
            pixel |= static_cast<DWORD>((upper * (256 - wy) + lower * wy + (1 << 15)) >> 16) << shift;
        }
        return pixel;
    }
};

} // namespace

std::wstring ScaledPictureName(UINT nIDBitmap, int percent)
{
    return L"S" + std::to_wstring(percent) + L"_" + std::to_wstring(nIDBitmap);
}

SIZE ScaledPictureSize(SIZE size, int nFrames, int percent)
{
    if (nFrames < 1) nFrames = 1;
    // The frame is rounded first and then multiplied, so the strip always divides evenly into
    // frames. Three frames of 7 at 125 % become 9 each, 27 in all, where scaling the whole width
    // of 21 would give 26.
    const int frameWidth = DisplayScale::MulDivRounded(static_cast<int>(size.cx) / nFrames, percent, 100);
    return SIZE{frameWidth * nFrames, DisplayScale::MulDivRounded(static_cast<int>(size.cy), percent, 100)};
}

HBITMAP StretchPictureForScale(HBITMAP hPicture, int nFrames, int percent)
{
    BITMAP bm{};
    if (!hPicture || !GetObjectW(hPicture, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return nullptr;
    // A frame needs at least one column, so a picture 2 pixels wide asked for as 3 frames is
    // scaled as one. When the width does not divide evenly, the columns left over at the right are
    // never sampled.
    if (nFrames < 1 || bm.bmWidth < nFrames) nFrames = 1;
    const SIZE size = ScaledPictureSize(SIZE{bm.bmWidth, bm.bmHeight}, nFrames, percent);
    // Also protects the sampler, which divides by the target frame width and height.
    if (size.cx <= 0 || size.cy <= 0) return nullptr;

    const std::vector<DWORD> from = PixelsOf(hPicture, bm);
    if (from.empty()) return nullptr;
    void* bits = nullptr;
    const HBITMAP scaled = NewSection(size.cx, size.cy, &bits);
    if (!scaled || !bits) {
        if (scaled) DeleteObject(scaled);
        return nullptr;
    }
    const FrameSampler sampler{from,
                               static_cast<int>(bm.bmWidth),
                               static_cast<int>(bm.bmHeight),
                               static_cast<int>(bm.bmWidth) / nFrames,
                               static_cast<int>(size.cx) / nFrames,
                               static_cast<int>(size.cy)};
    // Blending would mix magenta into its neighbours and leave tinted pixels that no longer equal
    // the key, so one keyed pixel puts the whole picture on nearest neighbour.
    const bool keyed = HoldsKeyColour(from);
    auto* to = static_cast<DWORD*>(bits);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            to[static_cast<size_t>(y) * size.cx + x] = keyed ? sampler.Nearest(x, y) : sampler.Smooth(x, y);
    GdiFlush();
    return scaled;
}

BOOL LoadBitmapForScale(CBitmap& bitmap, UINT nIDBitmap, DisplayScale scale, int nFrames)
{
    const int percent = scale.PictureSetPercent();
    if (percent == 100) return bitmap.LoadBitmap(nIDBitmap);
    if (const HBITMAP drawn = LoadNamed(ScaledPictureName(nIDBitmap, percent), false))
        return bitmap.Attach(drawn);
    // A missing 100 % picture needs no test of its own: StretchPictureForScale answers null for a
    // null bitmap, and the result is then FALSE.
    const ScopedBitmap original(Load100(nIDBitmap, false));
    const HBITMAP stretched = StretchPictureForScale(original.get(), nFrames, percent);
    return stretched && bitmap.Attach(stretched);
}

// The caller owns the returned section and has to delete it.
HBITMAP LoadPictureSectionForScale(UINT nIDBitmap, DisplayScale scale, int nFrames)
{
    const int percent = scale.PictureSetPercent();
    if (percent == 100) return Load100(nIDBitmap, true);
    if (const HBITMAP drawn = LoadNamed(ScaledPictureName(nIDBitmap, percent), true)) return drawn;
    const ScopedBitmap original(Load100(nIDBitmap, true));
    return StretchPictureForScale(original.get(), nFrames, percent);
}

} // namespace themeclass
