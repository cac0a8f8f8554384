#pragma once
// Screenshots of the window tests go to <working directory>\screenshots, for a person to look at.
#include <windows.h>

#include <string>

inline std::wstring ScreenshotFolder()
{
    wchar_t dir[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, dir);
    return std::wstring(dir) + L"\\screenshots";
}
