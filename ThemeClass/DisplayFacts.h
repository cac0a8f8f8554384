#pragma once
// What the system says about the display a window is on: its DPI and the work area of its
// monitor. Tests put in answers the Wine bench never gives (another DPI per window, a small
// work area) through SetDisplayFactsForTesting.
#include <windows.h>

#include "DisplayScale.h"

namespace themeclass {

class DisplayFacts {
public:
    virtual ~DisplayFacts() = default;
    // The window's DPI; 0 where the system cannot say per window (before Windows 10 1607).
    virtual UINT WindowDpi(HWND hWnd) const = 0;
    // The DPI of the whole system (the screen's LOGPIXELSX).
    virtual int SystemDpi() const = 0;
    // The work area of the monitor the window is on (without the taskbar), in screen pixels.
    virtual RECT WorkArea(HWND hWnd) const = 0;
};

// The facts in use: the system's, unless a test put others in.
const DisplayFacts& CurrentDisplayFacts();
// Puts facts in for a test (null: the system's again).
void SetDisplayFactsForTesting(const DisplayFacts* facts);

// The scale of the display a window is on: its own DPI where the system has one per window,
// the system DPI otherwise.
DisplayScale DisplayScaleOf(HWND hWnd);

} // namespace themeclass
