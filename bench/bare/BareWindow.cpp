// The bare programs the settings program is measured against: one pop-up window of the same
// size showing one 520 x 680 bitmap, repainted in full on every click. Built twice: plain, and
// with what every common-controls program pays (BARE_COMMON_CONTROLS: the version 6 manifest,
// InitCommonControlsEx and one tooltip on the window).
#include <windows.h>

#ifdef BARE_COMMON_CONTROLS
#include <commctrl.h>
#endif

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

#ifdef BARE_COMMON_CONTROLS
HWND AddTooltip(HINSTANCE hInstance, HWND hWnd)
{
    HWND hTip =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd, nullptr, hInstance, nullptr);
    if (hTip == nullptr) return nullptr;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // A corner the benchmark's pointer never rests on: a tip that popped up would be drawn
    // into the window after it is final.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hWnd;
    tool.uId = 1;
    tool.rect = {0, 0, 30, 30};
    tool.lpszText = const_cast<wchar_t*>(L"ZENTARO");
    ::SendMessageW(hTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return hTip;
}
#endif

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nShow)
{
#ifdef BARE_COMMON_CONTROLS
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
#endif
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
#ifdef BARE_COMMON_CONTROLS
    AddTooltip(hInstance, hWnd);
#endif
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
