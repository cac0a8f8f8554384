// Rectangles given relative to a window's client area.
#include "ThemeDraw.h"

#include "HostScale.h"

RECT ResolveClientRect(HWND hWnd, int left, int top, int right, int bottom)
{
    RECT client = {0, 0, 0, 0};
    if (hWnd) GetClientRect(hWnd, &client);
    // A positive right or bottom is a coordinate; zero or less counts back from the client edge.
    // In a client 200 wide, 50 stays 50, 0 becomes 200 and -5 becomes 195.
    return RECT{left + client.left, top + client.top, right > 0 ? right : right + client.right,
                bottom > 0 ? bottom : bottom + client.bottom};
}

RECT ResolveClientRect(HWND hWnd, const RECT& rcRelative)
{
    return ResolveClientRect(hWnd, rcRelative.left, rcRelative.top, rcRelative.right, rcRelative.bottom);
}

RECT ResolveScaledClientRect(HWND hWnd, const RECT& rcRelative)
{
    // Scaled before resolving, because the client size is already in device pixels.
    return ResolveClientRect(hWnd, themeclass::HostScaleOf(hWnd).Edges(rcRelative));
}
