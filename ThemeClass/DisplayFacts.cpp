/*
 * Answers questions about DPI and work area from Windows calls, through a source that can be
 * exchanged. DisplayScaleOf asks whatever CurrentDisplayFacts returns: the object put in for a
 * test, or else one shared system instance. The pointer put in is kept without ownership, so the
 * object must outlive its use.
 */
#include "DisplayFacts.h"

#include "SystemLibrary.h"

namespace themeclass {

namespace {

class SystemDisplayFacts : public DisplayFacts {
public:
    UINT WindowDpi(HWND hWnd) const override
    {
        // Looked up once: Windows 7 and 8 have no GetDpiForWindow.
        static const GetDpiForWindowFn getDpiForWindow = DpiForWindowFunction();
        return getDpiForWindow && hWnd ? getDpiForWindow(hWnd) : 0;
    }

    int SystemDpi() const override
    {
        const HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : kBaseDpi;
        if (screen) ReleaseDC(nullptr, screen);
        return dpi;
    }

    RECT WorkArea(HWND hWnd) const override
    {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        const HMONITOR monitor = MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
        // If the monitor query fails, the primary monitor's work area is the answer.
        if (monitor && GetMonitorInfoW(monitor, &info)) return info.rcWork;
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        return area;
    }
};

const DisplayFacts* s_pTestFacts = nullptr;

} // namespace

const DisplayFacts& CurrentDisplayFacts()
{
    static const SystemDisplayFacts systemFacts;
    return s_pTestFacts ? *s_pTestFacts : systemFacts;
}

void SetDisplayFactsForTesting(const DisplayFacts* facts) { s_pTestFacts = facts; }

// A window DPI of 0, as for a null handle, falls back to the system DPI.
DisplayScale DisplayScaleOf(HWND hWnd)
{
    const DisplayFacts& facts = CurrentDisplayFacts();
    const UINT windowDpi = facts.WindowDpi(hWnd);
    return DisplayScale(windowDpi > 0 ? static_cast<int>(windowDpi) : facts.SystemDpi());
}

} // namespace themeclass
