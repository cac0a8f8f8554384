#include "DllSearchPath.h"

#include <windows.h>

void RestrictDllSearchPath()
{
    // SetDefaultDllDirectories is missing on old systems, so it is looked up.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    if (HMODULE hKernel = ::GetModuleHandleW(L"kernel32.dll")) {
        void* proc = reinterpret_cast<void*>(::GetProcAddress(hKernel, "SetDefaultDllDirectories"));
        if (proc != nullptr) reinterpret_cast<SetDefaultDllDirectoriesFn>(proc)(LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    // Also takes the current folder out of the search order.
    ::SetDllDirectoryW(L"");
}
