/*
 * Carries out the eject's device and window calls with the Win32 API. SystemVolumeControl hands
 * out one shared object that keeps no state of its own. Paths pass through FromBuffer, message
 * boxes find their owner through ProgramWindow, and the pause between lock tries goes to
 * WaitAnsweringWindows, so the windows keep painting meanwhile.
 */
#include <cstdio>

#include "AnsweringWait.h"
#include "VolumeControl.h"

namespace {

BOOL CALLBACK TakeFirstShown(HWND hWnd, LPARAM found)
{
    // TRUE goes on to the next window; an owned window, such as a dialog, is passed over.
    if (!IsWindowVisible(hWnd) || GetWindow(hWnd, GW_OWNER) != nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = hWnd;
    return FALSE;
}

// The program's window the user works in: the active one, or the first one shown while
// another program is in front.
HWND ProgramWindow()
{
    HWND window = GetActiveWindow();
    if (window == nullptr)
        EnumThreadWindows(GetCurrentThreadId(), &TakeFirstShown, reinterpret_cast<LPARAM>(&window));
    // From a dialog this climbs the parents and owners to the main window. The result is null when
    // the thread shows no window.
    return window ? GetAncestor(window, GA_ROOTOWNER) : nullptr;
}

std::wstring FromBuffer(const wchar_t* buffer, DWORD length, DWORD capacity)
{
    // The system calls return 0 on failure and, when the buffer is too small, the capacity or the
    // size needed. Both cases become an empty string, so no cut-off path gets out: with a capacity
    // of 260, 259 is kept and 260 is refused.
    return length == 0 || length >= capacity ? std::wstring() : std::wstring(buffer, length);
}

class WindowsVolumeControl : public VolumeControl {
public:
    UINT DriveType(const std::wstring& root) override { return GetDriveTypeW(root.c_str()); }
    HANDLE OpenVolume(const std::wstring& devicePath, DWORD access) override
    {
        // Sharing both ways lets the open succeed while others use the volume; sole use is asked
        // for later by the lock. Without the overlapped flag a request is finished when it
        // returns.
        return CreateFileW(devicePath.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }
    bool Request(HANDLE volume, DWORD code, void* input, DWORD inputSize) override
    {
        DWORD returned = 0;
        return DeviceIoControl(volume, code, input, inputSize, nullptr, 0, &returned, nullptr) != 0;
    }
    bool Close(HANDLE volume) override { return CloseHandle(volume) != 0; }
    DWORD LastError() override { return GetLastError(); }
    // Owned by the program's window, which stays disabled while the box is up.
    void ShowMessage(const std::wstring& text) override
    {
        const HWND owner = ProgramWindow();
        wchar_t title[256] = L"";
        if (owner != nullptr) GetWindowTextW(owner, title, 256);
        MessageBoxW(owner, text.c_str(), title, MB_OK);
    }
    void Sleep(DWORD milliseconds) override { WaitAnsweringWindows(milliseconds); }
    void Print(const std::string& line) override
    {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
    std::wstring ProgramPath() override
    {
        wchar_t path[32768];
        return FromBuffer(path, GetModuleFileNameW(nullptr, path, 32768), 32768);
    }
    std::wstring CurrentDirectory() override
    {
        wchar_t path[32768];
        return FromBuffer(path, GetCurrentDirectoryW(32768, path), 32768);
    }
    bool ChangeCurrentDirectory(const std::wstring& folder) override
    {
        return SetCurrentDirectoryW(folder.c_str()) != 0;
    }
    std::wstring SystemFolder() override
    {
        wchar_t path[MAX_PATH];
        return FromBuffer(path, GetSystemDirectoryW(path, MAX_PATH), MAX_PATH);
    }
};

} // namespace

VolumeControl& SystemVolumeControl()
{
    static WindowsVolumeControl control;
    return control;
}
