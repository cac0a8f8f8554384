#pragma once
// The Windows services the card eject talks to, behind a seam so every outcome of the
// device requests can be scripted in tests.
#include <windows.h>

#include <string>

class VolumeControl {
public:
    virtual ~VolumeControl() = default;
    virtual UINT DriveType(const std::wstring& root) = 0;
    virtual HANDLE OpenVolume(const std::wstring& devicePath, DWORD access) = 0;
    // A synchronous request without output buffer.
    virtual bool Request(HANDLE volume, DWORD code, void* input, DWORD inputSize) = 0;
    virtual bool Close(HANDLE volume) = 0;
    virtual DWORD LastError() = 0;
    virtual void ShowMessage(const std::wstring& text) = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
    // A diagnostic line on standard output.
    virtual void Print(const std::string& line) = 0;

    // A volume is locked only while no file on it is open: the running program's own file
    // and this process's current directory count.
    virtual std::wstring ProgramPath() = 0;
    virtual std::wstring CurrentDirectory() = 0;
    virtual bool ChangeCurrentDirectory(const std::wstring& folder) = 0;
    // A folder that is never on a card: the system folder.
    virtual std::wstring SystemFolder() = 0;
};

VolumeControl& SystemVolumeControl();
