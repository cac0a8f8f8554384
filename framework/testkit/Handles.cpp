// Handle counts of this process for soak tests.
//
// GetGuiResources answers for real Windows. Wine does not implement it (it returns 0), so
// there the counts come from what the process can see itself: the entries of the shared GDI
// handle table (Wine keeps one per process) and the windows of this process.
#include "TestKit.h"
#include "testkit/GdiHandleTable.h"

namespace testkit {

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM counter)
{
    ++*reinterpret_cast<DWORD*>(counter);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hWnd, LPARAM counter)
{
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<DWORD*>(counter);
        EnumChildWindows(hWnd, &CountChild, counter);
    }
    return TRUE;
}

DWORD CountOwnWindows()
{
    DWORD count = 0;
    EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace

HandleCounts CountHandles()
{
    HandleCounts counts;
    counts.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counts.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (counts.gdi == 0) counts.gdi = CountGdiHandleTableEntries();
    if (counts.user == 0) counts.user = CountOwnWindows();
    return counts;
}

HandleCountsAround CountHandlesAround(const std::function<void()>& runOnce, int times)
{
    using namespace std::chrono_literals;
    HandleCountsAround counts;
    runOnce();
    PumpFor(50ms);
    counts.before = CountHandles();
    for (int i = 0; i < times; ++i) runOnce();
    PumpFor(50ms);
    counts.after = CountHandles();
    return counts;
}

} // namespace testkit
