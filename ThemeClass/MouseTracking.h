#pragma once
// The hover and leave requests of the skin buttons (ThemeClass) and of the program's own
// bitmap buttons, made in one place.
//
// Wine watches a standing request by polling the pointer at the request's hover time, for as
// long as the leave request stands: with the 10 ms hover time a pointer resting on a button
// costs a hundred wake-ups a second of the program and the wineserver. Once the hover has
// arrived, only the leave is still wanted, so it is asked for alone, which Wine watches at the
// system's hover time; on Windows, where a leave is noticed without polling, renewing a
// standing leave request changes nothing.
#include <windows.h>

namespace themeclass {

// The delay after which a resting pointer counts as hovering over a skin button.
constexpr DWORD kButtonHoverMs = 10;

// Asks for a hover notification after kButtonHoverMs and for a leave notification, in one
// request: Wine keeps only the latest request, so a separate leave request would cancel the
// hover one.
void TrackHoverAndLeave(HWND hWnd);

// After the hover notification: keeps asking only for the leave notification, when the
// window's leave request still stands. A hover notification can come late, after the pointer
// went on to another window whose request then stands: that one is left alone (a request
// made for a window the pointer is not over ends the one standing).
void TrackLeaveOnly(HWND hWnd);

} // namespace themeclass
