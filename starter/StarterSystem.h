// What the starter asks of the system. The real one is Win32StarterSystem; tests put their
// own folders, output and "open" behind the same calls.
#pragma once

#include <windows.h>

#include <string>

class StarterSystem {
public:
    virtual ~StarterSystem() = default;

    // Empty when the folder cannot be read.
    virtual std::wstring CurrentDirectory() = 0;
    virtual std::wstring DesktopFolder() = 0;

    virtual void CreateFolder(const std::wstring& path) = 0;
    // Replaces an existing target; false when the copy failed.
    virtual bool CopyFileReplacing(const std::wstring& source, const std::wstring& target) = 0;
    // Hands the program to the shell; whether it starts is not reported.
    virtual void OpenProgram(const std::wstring& path, const std::wstring& workingFolder) = 0;

    // Progress text for standard output, written as given.
    virtual void Print(const std::wstring& text) = 0;
    virtual void Pause(DWORD milliseconds) = 0;
};
