// Real input through SendInput.
#include "TestKit.h"

namespace testkit {

namespace {

// Each call injects exactly one event, so the order of events is simply the order in which the
// helpers below call this one.
void Send(INPUT input) { SendInput(1, &input, sizeof(INPUT)); }

} // namespace

void MoveMouse(POINT screenPoint)
{
    // Width 1920 and x 100 give (6553600 + 1919) / 1920 = 3414, which maps back to 100.02 and so
    // pixel 100; rounding down would give 3413, or 99.99, and land on pixel 99. The product needs
    // long long because x * 65536 overflows 32 bits from 32768 on.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Normalised coordinates rounded up, so that they map back to exactly this pixel.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(screenPoint.x) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(screenPoint.y) * 65536 + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(input);
}

void MouseDown(bool right)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    Send(input);
}

void MouseUp(bool right)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    Send(input);
}

// Button events carry no position of their own, so the move has to come first.
void Click(POINT screenPoint, bool right)
{
    MoveMouse(screenPoint);
    MouseDown(right);
    MouseUp(right);
}

POINT WindowCenter(HWND hWnd)
{
    RECT r{};
    GetWindowRect(hWnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ClientToScreenPoint(HWND hWnd, POINT clientPoint)
{
    ClientToScreen(hWnd, &clientPoint);
    return clientPoint;
}

void ClickWindow(HWND hWnd) { Click(WindowCenter(hWnd)); }

namespace {

void Key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    Send(input);
}

} // namespace

void PressKey(WORD virtualKey)
{
    Key(virtualKey, false);
    Key(virtualKey, true);
}

// The modifier encloses the key, so it is held for both the down and the up message.
void PressKeyWith(WORD modifierKey, WORD virtualKey)
{
    Key(modifierKey, false);
    Key(virtualKey, false);
    Key(virtualKey, true);
    Key(modifierKey, true);
}

TRACKMOUSEEVENT StandingMouseTracking(HWND hWnd)
{
    TRACKMOUSEEVENT standing = {sizeof(standing), TME_QUERY, hWnd, 0};
    // On failure hwndTrack may still hold the window put in by the initialiser, which would read
    // as a standing request.
    if (!::TrackMouseEvent(&standing)) standing.hwndTrack = nullptr;
    return standing;
}

} // namespace testkit
