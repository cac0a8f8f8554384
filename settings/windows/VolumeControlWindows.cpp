#include <cstdio>

#include "VolumeControl.h"

namespace {

class WindowsVolumeControl : public VolumeControl {
public:
    UINT DriveType(const std::wstring& root) override { return GetDriveTypeW(root.c_str()); }
    HANDLE OpenVolume(const std::wstring& devicePath, DWORD access) override
    {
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
    void ShowMessage(const std::wstring& text) override { MessageBoxW(nullptr, text.c_str(), L"", MB_OK); }
    void Sleep(DWORD milliseconds) override { ::Sleep(milliseconds); }
    void Print(const std::string& line) override
    {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
};

} // namespace

VolumeControl& SystemVolumeControl()
{
    static WindowsVolumeControl control;
    return control;
}
