// Every routine frees what it creates and leaves the DC's selections as it found them.
#include "GdiCount.h"
#include "TestCanvas.h"
#include "ThemeDraw.h"

#include <gtest/gtest.h>

using namespace testcanvas;

namespace {

DWORD GdiObjects() { return GdiObjectCount(); }

// One pass over the drawing routines, shared by the tests below; a routine added here is checked
// for both leaks and selections.
void DrawEverything(HDC dc, HBITMAP bmp)
{
    const RECT dst = {2, 2, 70, 40};
    // The middle third of a 30 x 10 picture, so callers must pass a bitmap at least that large.
    // The target of 68 x 38 is bigger than the source, which makes the stretching and tiling code
    // do real work.
    const RECT frame = {10, 0, 20, 10};
    StretchTransparent(dc, bmp, {0, 0, 30, 10}, dst);
    BlitTransparent(dc, bmp, frame, {5, 5, 15, 15});
    DrawBitmapStretched(dc, bmp, dst);
    DrawBitmapNineGrid(dc, bmp, dst);
    DrawFrameNineGrid(dc, bmp, frame, dst);
    DrawRectNineGrid(dc, bmp, frame, dst);
    DrawBitmapTiled(dc, bmp, dst);
    TileTransparent(dc, bmp, frame, dst);
    DrawBitmapAligned(dc, bmp, DT_CENTER | DT_VCENTER, dst);
    DrawFrameAligned(dc, bmp, DT_RIGHT | DT_BOTTOM, frame, dst);
    FillBevelRect(dc, dst, RGB(1, 2, 3), 3, RGB(200, 200, 200), RGB(50, 50, 50));
    FillRoundRect(dc, dst, RGB(1, 2, 3), RGB(9, 9, 9), 3, 6);
    DrawEdgeLines(dc, 1, 2, 3, 4, 2, 2, 60, 30);
    DrawLine2(dc, RGB(5, 5, 5), POINT{1, 1}, POINT{50, 30});
    DrawEllipse(dc, dst, RGB(5, 5, 5), RGB(6, 6, 6));
    // The text mixes the escaped and the real line break, so it is drawn as three lines.
    DrawSkinText(dc, L"A\\nB\nC", 12, RGB(0, 0, 0), DT_CENTER | DT_VCENTER, L"\uB3CB\uC6C0", dst, TRUE);
}

// Checks the counter itself: if five brushes did not raise it by exactly five, a flat count in the
// other tests would prove nothing.
TEST(GdiBalance, CountSeesALeak)
{
    const DWORD before = GdiObjects();
    HBRUSH leaked[5];
    for (HBRUSH& brush : leaked) brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(before + 5, GdiObjects());
    for (HBRUSH brush : leaked) DeleteObject(brush);
    EXPECT_EQ(before, GdiObjects());
}

TEST(GdiBalance, ObjectCountStaysFlatOverManyCalls)
{
    // Pixels whose x + y is a multiple of 5 are magenta, so the transparent routines have both
    // pixels to skip and pixels to draw.
    Picture pic(30, 10, [](int x, int y) { return (x + y) % 5 ? RGB(x * 8, y * 20, 100) : kMagenta; });
    Canvas canvas(80, 50, RGB(0, 0, 0));
    DrawEverything(canvas.dc(), pic.get()); // first use may cache stock objects and fonts
    const DWORD before = GdiObjects();
    // A counter that fails and returns 0 twice would otherwise pass the comparison below.
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 300; ++i) DrawEverything(canvas.dc(), pic.get());
    EXPECT_EQ(before, GdiObjects());
}

TEST(GdiBalance, SelectionsAreRestored)
{
    Picture pic(30, 10, [](int x, int) { return RGB(x * 8, 0, 0); });
    Canvas canvas(80, 50, RGB(0, 0, 0));
    // Own objects replace the DC's defaults, so a routine that put back stock objects instead of
    // the previous ones would be noticed.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    HFONT font = CreateFontW(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
    HGDIOBJ oldFont = SelectObject(canvas.dc(), font);
    const HGDIOBJ bitmap = GetCurrentObject(canvas.dc(), OBJ_BITMAP);

    DrawEverything(canvas.dc(), pic.get());

    EXPECT_EQ(HGDIOBJ(pen), GetCurrentObject(canvas.dc(), OBJ_PEN));
    EXPECT_EQ(HGDIOBJ(brush), GetCurrentObject(canvas.dc(), OBJ_BRUSH));
    EXPECT_EQ(HGDIOBJ(font), GetCurrentObject(canvas.dc(), OBJ_FONT));
    EXPECT_EQ(bitmap, GetCurrentObject(canvas.dc(), OBJ_BITMAP));
    // A pen or brush still selected into a DC cannot be deleted, so the old objects go back first.
    SelectObject(canvas.dc(), oldPen);
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldFont);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
}

TEST(GdiBalance, PictureLoadingLeavesNothingBehind)
{
    // A 2 x 2 24-bit BMP file.
    const unsigned char bmp[] = {'B', 'M', 70, 0, 0,   0, 0, 0, 0, 0, 54,  0,   0,   0,   40, 0, 0,  0,
                                 2,   0,   0,  0, 2,   0, 0, 0, 1, 0, 24,  0,   0,   0,   0,  0, 16, 0,
                                 0,   0,   0,  0, 0,   0, 0, 0, 0, 0, 0,   0,   0,   0,   0,  0, 0,  0,
                                 255, 0,   0,  0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0,  0};
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    // The process ID keeps test programs running at the same time from overwriting each other's
    // file.
    const std::wstring path =
        std::wstring(dir) + L"themeclass_balance_" + std::to_wstring(GetCurrentProcessId()) + L".bmp";
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, bmp, sizeof(bmp), &written, nullptr);
    CloseHandle(h);

    HBITMAP loaded = nullptr;
    // The first load stays in loaded, so the baseline already includes one bitmap.
    ASSERT_TRUE(LoadPictureFile(path.c_str(), &loaded));
    const DWORD before = GdiObjects();
    // Each call gets the handle of the bitmap loaded before, and the count stays flat only if that
    // bitmap is released when the new one replaces it.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(LoadPictureFile(path.c_str(), &loaded));
    EXPECT_EQ(before, GdiObjects());
    DeleteObject(loaded);
    DeleteFileW(path.c_str());
}

} // namespace
