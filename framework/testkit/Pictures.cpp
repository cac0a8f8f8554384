// Pixels, screenshots and window regions.
#include "TestKit.h"

#include <cstdio>
#include <shlobj.h>

namespace testkit {

namespace {

// A top-down 32-bit DIB selected into a memory DC; released in reverse order.
class DibSurface {
public:
    DibSurface(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // The negative height puts the top row first in memory, so m_bits has the same order as
        // Picture::pixels, and 32-bit rows need no padding.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap =
            CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        // m_old doubles as the success flag: it stays null when the DC or the bitmap could not be
        // made, and Valid() tests it.
        if (m_dc && m_bitmap) m_old = SelectObject(m_dc, m_bitmap);
    }
    ~DibSurface()
    {
        // A bitmap cannot be deleted properly while it is selected into a DC, so the previous one
        // goes back in first.
        if (m_old) SelectObject(m_dc, m_old);
        if (m_bitmap) DeleteObject(m_bitmap);
        if (m_dc) DeleteDC(m_dc);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    bool Valid() const { return m_old != nullptr && m_bits != nullptr; }
    HDC dc() const { return m_dc; }

    Picture Read() const
    {
        Picture picture;
        if (!Valid()) return picture;
        // GDI may batch drawing calls; without the flush, reading m_bits directly could miss the
        // latest drawing.
        GdiFlush();
        picture.width = m_width;
        picture.height = m_height;
        picture.pixels.resize(static_cast<size_t>(m_width) * m_height);
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            DWORD bgra = m_bits[i]; // 0x00RRGGBB in memory order B, G, R
            // COLORREF keeps red in the low byte, so the outer channels swap: 0x00FF8000 in the
            // bitmap becomes 0x000080FF.
            picture.pixels[i] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
        }
        return picture;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};

RECT AreaOnScreen(HWND hWnd, bool clientOnly)
{
    RECT r{};
    if (clientOnly) {
        GetClientRect(hWnd, &r);
        // The RECT is passed as two POINTs, its top-left and bottom-right corners; the null target
        // window means screen coordinates.
        MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    } else {
        GetWindowRect(hWnd, &r);
    }
    return r;
}

} // namespace

Picture CaptureDC(HDC hdc, int x, int y, int width, int height)
{
    // An empty Picture is the single failure result of the capture functions, so callers need only
    // test Empty().
    if (width <= 0 || height <= 0) return Picture{};
    DibSurface surface(width, height);
    if (!surface.Valid() || !BitBlt(surface.dc(), 0, 0, width, height, hdc, x, y, SRCCOPY)) return Picture{};
    return surface.Read();
}

Picture CaptureWindow(HWND hWnd, bool clientOnly)
{
    RECT r = AreaOnScreen(hWnd, clientOnly);
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return Picture{};
    DibSurface surface(width, height);
    // clientOnly must choose both the measured area and the PrintWindow flag, or the surface would
    // not fit what is drawn.
    if (!surface.Valid() || !PrintWindow(hWnd, surface.dc(), clientOnly ? PW_CLIENTONLY : 0))
        return Picture{};
    return surface.Read();
}

Picture CaptureScreenOf(HWND hWnd, bool clientOnly)
{
    RECT r = AreaOnScreen(hWnd, clientOnly);
    HDC screen = GetDC(nullptr);
    Picture picture = CaptureDC(screen, r.left, r.top, r.right - r.left, r.bottom - r.top);
    ReleaseDC(nullptr, screen);
    return picture;
}

COLORREF PixelOnScreen(POINT screenPoint)
{
    Picture one;
    HDC screen = GetDC(nullptr);
    one = CaptureDC(screen, screenPoint.x, screenPoint.y, 1, 1);
    ReleaseDC(nullptr, screen);
    // CLR_INVALID cannot be mistaken for a captured colour, because RGB leaves the top byte zero.
    return one.Empty() ? CLR_INVALID : one.At(0, 0);
}

bool SameColor(COLORREF a, COLORREF b, int tolerance)
{
    // The channels are widened to int, so the difference cannot wrap: 247 and 250 match with
    // tolerance 3 but not with 2.
    auto close = [tolerance](int x, int y) { return (x > y ? x - y : y - x) <= tolerance; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
           close(GetBValue(a), GetBValue(b));
}

std::wstring SaveBitmap(const Picture& picture, const std::wstring& folder, const std::wstring& name)
{
    if (picture.Empty()) return std::wstring();
    // The result is not checked because an existing folder also reports an error code; a folder
    // that is really missing shows when the file fails to open.
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    std::wstring path = folder + L"\\" + name;
    // The extension test ignores case: "shot" becomes "shot.bmp", while "shot.BMP" stays as it is.
    if (path.size() < 4 || _wcsicmp(path.c_str() + path.size() - 4, L".bmp") != 0) path += L".bmp";

    // Bitmap rows are padded to a multiple of 4 bytes: width 5 gives 15 + 3 = 18, masked to 16,
    // while width 4 stays at 12.
    const int rowBytes = (picture.width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = picture.width;
    info.biHeight = picture.height; // bottom-up rows
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(rowBytes) * picture.height;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;

    FILE* out = _wfopen(path.c_str(), L"wb");
    if (out == nullptr) return std::wstring();
    fwrite(&file, sizeof(file), 1, out);
    fwrite(&info, sizeof(info), 1, out);
    // Zero-filled once and reused: the loop writes only the first width * 3 bytes, so the padding
    // stays zero.
    std::vector<unsigned char> row(static_cast<size_t>(rowBytes), 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            COLORREF c = picture.At(x, y);
            row[x * 3 + 0] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
        fwrite(row.data(), 1, row.size(), out);
    }
    bool ok = ferror(out) == 0;
    // fclose comes first in the condition so that the file is closed even after a write error; it
    // can also report a failure in flushing buffered data.
    ok = fclose(out) == 0 && ok;
    return ok ? path : std::wstring();
}

std::wstring SaveScreenshot(HWND hWnd, const std::wstring& folder, const std::wstring& name)
{
    return SaveBitmap(CaptureScreenOf(hWnd, false), folder, name);
}

std::wstring ScreenshotFolder()
{
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    return std::wstring(current) + L"\\screenshots";
}

bool HasWindowRegion(HWND hWnd)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that must already exist. An empty window region returns
    // NULLREGION, not ERROR, so it still counts as having one.
    int type = GetWindowRgn(hWnd, region);
    DeleteObject(region);
    return type != ERROR;
}

bool PointInWindowRegion(HWND hWnd, POINT windowPoint)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The point is relative to the window's top-left corner, not the client area's. A window
    // without a region gives false for every point.
    bool inside = GetWindowRgn(hWnd, region) != ERROR && PtInRegion(region, windowPoint.x, windowPoint.y);
    DeleteObject(region);
    return inside;
}

RECT WindowRegionBox(HWND hWnd)
{
    RECT box{};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // Without a region the box stays all zero, as it is for an empty region; HasWindowRegion tells
    // the two apart.
    if (GetWindowRgn(hWnd, region) != ERROR) GetRgnBox(region, &box);
    DeleteObject(region);
    return box;
}

} // namespace testkit
