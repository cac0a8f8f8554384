#include "SystemLibrary.h"

#include <string>

namespace themeclass {

SystemLibrary::SystemLibrary(const wchar_t* fileName)
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring path = std::wstring(folder, length) + L"\\" + fileName;
    // Altered search path: the library's own dependencies are looked for beside it, too.
    m_hModule = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

SystemLibrary::~SystemLibrary()
{
    if (m_hModule) FreeLibrary(m_hModule);
}

FARPROC SystemLibrary::Proc(const char* name) const
{
    return m_hModule ? GetProcAddress(m_hModule, name) : nullptr;
}

FARPROC User32Proc(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"USER32.DLL");
    if (!user32) {
        // Only a program that has shown no window yet gets here; it keeps user32 from then on.
        static const SystemLibrary loaded(L"user32.dll");
        user32 = loaded.handle();
    }
    return user32 ? GetProcAddress(user32, name) : nullptr;
}

SetLayeredWindowAttributesFn LayeredWindowAttributesFunction()
{
    // Through void* : a FARPROC has no parameters of its own to match.
    return reinterpret_cast<SetLayeredWindowAttributesFn>(
        reinterpret_cast<void*>(User32Proc("SetLayeredWindowAttributes")));
}

GetDpiForWindowFn DpiForWindowFunction()
{
    return reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(User32Proc("GetDpiForWindow")));
}

} // namespace themeclass
