#pragma once
// Functions looked up at run time come only from the system's own libraries: the program runs
// from a removable card, and a same-named DLL placed beside it must never be loaded.
#include <windows.h>

namespace themeclass {

// A library loaded by full path from the system folder; freed when the object goes.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* fileName);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    HMODULE handle() const { return m_hModule; }
    FARPROC Proc(const char* name) const;

private:
    HMODULE m_hModule = nullptr;
};

// A function of user32 (loaded from the system folder if no window has needed it yet); null
// when missing.
FARPROC User32Proc(const char* name);

// SetLayeredWindowAttributes, or null where the system has no layered windows.
using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
SetLayeredWindowAttributesFn LayeredWindowAttributesFunction();

// GetDpiForWindow, or null before Windows 10 (1607).
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
GetDpiForWindowFn DpiForWindowFunction();

} // namespace themeclass
