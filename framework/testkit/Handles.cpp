// Handle counts of this process for soak tests.
//
// GetGuiResources answers for real Windows. Wine does not implement it (it returns 0), so
// there the counts come from what the process can see itself: the entries of the shared GDI
// handle table (Wine keeps one per process) and the windows of this process.
#include "TestKit.h"

#include <cstdint>
#include <winternl.h>

namespace testkit {

namespace {

// NtCurrentTeb reads the TEB through gs:, which GCC's bounds check cannot follow.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
DWORD CountGdiFromHandleTable()
{
#ifdef _WIN64
    struct Entry { // one entry of the GDI handle table (64-bit layout)
        uint64_t kernelObject;
        uint32_t owner;
        uint16_t unique;
        uint8_t type;
        uint8_t flags;
        uint64_t user;
    };
    static_assert(sizeof(Entry) == 24, "GDI handle table entry");
    const char* peb = reinterpret_cast<const char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const Entry* table = *reinterpret_cast<const Entry* const*>(peb + 0xF8); // GdiSharedHandleTable
    if (table == nullptr) return 0;
    DWORD count = 0;
    for (int i = 0; i < 0x10000; ++i) {
        if (table[i].type != 0) ++count;
    }
    return count;
#else
    return 0;
#endif
}
#pragma GCC diagnostic pop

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
    if (counts.gdi == 0) counts.gdi = CountGdiFromHandleTable();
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
