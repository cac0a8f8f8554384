/*
 * Builds source bitmaps from a function of x and y, gives tests a device context to draw into, and
 * compares, counts or bounds the resulting pixels. Picture and Canvas both get their memory from
 * CreateDib and address it as y * width + x, converting between COLORREF and the DIB's colour
 * order. A test draws through the canvas's DC and then reads the result; reads flush GDI first,
 * since batched drawing may not have reached the bits yet. Both classes own their bitmap and can't
 * be copied, so each handle is deleted once.
 */
#pragma once
// Pixel-exact drawing surfaces for the tests: 32-bit top-down DIB sections whose bits are read
// directly, so no driver colour matching stands between a routine and the result.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace testcanvas {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The caller owns the returned bitmap. The pixels belong to it: they are valid until it is deleted
// and aren't freed separately.
inline HBITMAP CreateDib(int width, int height, uint32_t** bits)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    HBITMAP h = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = static_cast<uint32_t*>(raw);
    return h;
}

// COLORREF keeps red in its low byte and the DIB keeps blue there: RGB(1, 2, 3) is 0x030201, and
// its DIB pixel 0x010203.
inline uint32_t ToDibPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
inline COLORREF FromDibPixel(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

// A source bitmap whose pixels come from a function of (x, y).
class Picture {
public:
    Picture(int width, int height, const std::function<COLORREF(int, int)>& pixel)
        : m_width(width), m_height(height)
    {
        uint32_t* bits = nullptr;
        m_hBitmap = CreateDib(width, height, &bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bits[y * width + x] = ToDibPixel(pixel(x, y));
    }
    ~Picture() { DeleteObject(m_hBitmap); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    HBITMAP get() const { return m_hBitmap; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width, m_height;
    HBITMAP m_hBitmap;
};

// A target DC with a known background.
class Canvas {
public:
    Canvas(int width, int height, COLORREF background) : m_width(width), m_height(height)
    {
        m_hDC = CreateCompatibleDC(nullptr);
        m_hBitmap = CreateDib(width, height, &m_bits);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        Fill(background);
    }
    ~Canvas()
    {
        // GDI doesn't delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
        SelectObject(m_hDC, m_hOld);
        DeleteObject(m_hBitmap);
        DeleteDC(m_hDC);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_hDC; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void Fill(COLORREF c)
    {
        // Drawing still queued would otherwise land on top of the fill.
        GdiFlush();
        for (int i = 0; i < m_width * m_height; ++i) m_bits[i] = ToDibPixel(c);
    }
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        return FromDibPixel(m_bits[y * m_width + x]);
    }
    // Both canvases must have the same size. The top byte is masked out because it is no part of
    // the colour.
    bool SameAs(const Canvas& other) const
    {
        GdiFlush();
        for (int i = 0; i < m_width * m_height; ++i)
            if ((m_bits[i] & 0xFFFFFF) != (other.m_bits[i] & 0xFFFFFF)) return false;
        return true;
    }
    // Number of pixels in rc that differ from the colour c.
    int CountNot(COLORREF c, const RECT& rc) const
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) n += Pixel(x, y) != c;
        return n;
    }
    RECT Whole() const { return RECT{0, 0, m_width, m_height}; }
    // Bounding box of the pixels that differ from c (empty when none do).
    RECT BoundsNot(COLORREF c) const
    {
        // The box starts inside out, so the first differing pixel sets all four sides: (3, 4)
        // alone gives {3, 4, 4, 5}. If none differs, left stays at or beyond right.
        RECT box = {m_width, m_height, 0, 0};
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (Pixel(x, y) != c) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        if (box.left >= box.right) return RECT{0, 0, 0, 0};
        return box;
    }

private:
    int m_width, m_height;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    uint32_t* m_bits = nullptr;
};

inline std::string ColourText(COLORREF c)
{
    // Digits come in COLORREF order, blue first: RGB(1, 2, 3) reads "030201".
    char buf[16];
    wsprintfA(buf, "%06lX", static_cast<unsigned long>(c));
    return buf;
}

} // namespace testcanvas
