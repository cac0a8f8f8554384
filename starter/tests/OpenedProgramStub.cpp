// Stands in for the settings program when the real starter runs: writes where it was started
// from and in which folder into the file that ZENTARO_STARTER_MARKER names, then ends.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    wchar_t marker[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"ZENTARO_STARTER_MARKER", marker, MAX_PATH)) return 1;
    wchar_t self[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    GetCurrentDirectoryW(MAX_PATH, folder);
    std::wstring note = std::wstring(self) + L"\n" + folder + L"\n";

    HANDLE file =
        CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, note.data(), static_cast<DWORD>(note.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
    return 0;
}
