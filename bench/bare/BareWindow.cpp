// The bare program the settings program is measured against: one pop-up window of the same
// size showing one 520 x 680 bitmap, repainted in full on every click.
#include <windows.h>

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 680;
constexpr int kPictureId = 198;

HDC g_picture = nullptr;

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hWnd, &ps);
        ::BitBlt(dc, 0, 0, kWidth, kHeight, g_picture, 0, 0, SRCCOPY);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        ::UpdateWindow(hWnd);
        return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nShow)
{
    HBITMAP picture = ::LoadBitmapW(hInstance, MAKEINTRESOURCEW(kPictureId));
    g_picture = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(g_picture, picture);

    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"ZentaroBareWindow";
    ::RegisterClassW(&wc);
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"ZENTARO bare", WS_POPUP, x, y, kWidth, kHeight,
                                  nullptr, nullptr, hInstance, nullptr);
    ::ShowWindow(hWnd, nShow == SW_HIDE ? SW_SHOW : nShow);
    ::UpdateWindow(hWnd);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::SelectObject(g_picture, old);
    ::DeleteDC(g_picture);
    ::DeleteObject(picture);
    return 0;
}
