#include "DllSearchPath.h"

#include <windows.h>

void RestrictDllSearchPath()
{
    // The program usually runs straight from the camera's card, which anyone can write to:
    // a library of a system name placed beside the program must never be picked up.
    // SetDefaultDllDirectories is missing on old systems, so it is looked up.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    if (HMODULE hKernel = ::GetModuleHandleW(L"kernel32.dll")) {
        void* proc = reinterpret_cast<void*>(::GetProcAddress(hKernel, "SetDefaultDllDirectories"));
        if (proc != nullptr)
            reinterpret_cast<SetDefaultDllDirectoriesFn>(proc)(LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    // Also takes the current folder out of the search order.
    ::SetDllDirectoryW(L"");
}
