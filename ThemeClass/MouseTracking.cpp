/*
 * Requests hover and leave messages for a window, then narrows the standing request to leave alone
 * once the hover has come.
 */
#include "MouseTracking.h"

#include <commctrl.h>

namespace themeclass {

void TrackHoverAndLeave(HWND hWnd)
{
    TRACKMOUSEEVENT track = {sizeof(track), TME_HOVER | TME_LEAVE, hWnd, kButtonHoverMs};
    _TrackMouseEvent(&track);
}

void TrackLeaveOnly(HWND hWnd)
{
    // TME_QUERY reads the standing request into the struct without changing it.
    TRACKMOUSEEVENT standing = {sizeof(standing), TME_QUERY, hWnd, 0};
    if (!_TrackMouseEvent(&standing) || standing.hwndTrack != hWnd || !(standing.dwFlags & TME_LEAVE)) return;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hWnd, HOVER_DEFAULT};
    _TrackMouseEvent(&track);
}

} // namespace themeclass
