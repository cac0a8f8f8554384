#pragma once

#include "StarterSystem.h"

class Win32StarterSystem : public StarterSystem {
public:
    std::wstring CurrentDirectory() override;
    std::wstring DesktopFolder() override;
    void CreateFolder(const std::wstring& path) override;
    bool CopyFileReplacing(const std::wstring& source, const std::wstring& target) override;
    void OpenProgram(const std::wstring& path, const std::wstring& workingFolder) override;
    // UTF-8 into a redirected standard output, wide text into a console, nothing otherwise.
    void Print(const std::wstring& text) override;
    void Pause(DWORD milliseconds) override;
};
