/*
 * Answers the starter's requests with plain Win32 and shell calls. The folder methods give an
 * empty string on failure, and Print picks its output call by what standard output is connected
 * to.
 */
#include "Win32StarterSystem.h"

#include <shellapi.h>
#include <shlobj.h>

#include <string>

namespace {

constexpr DWORD kPathLimit = MAX_PATH; // 260 wide characters with the terminator

} // namespace

std::wstring Win32StarterSystem::CurrentDirectory()
{
    wchar_t buffer[kPathLimit] = {};
    DWORD length = GetCurrentDirectoryW(kPathLimit, buffer);
    // When the buffer is too small the call returns the size needed instead of the length, so that
    // case is refused before the buffer is used.
    if (length == 0 || length >= kPathLimit) return {};
    return std::wstring(buffer, length);
}

std::wstring Win32StarterSystem::DesktopFolder()
{
    wchar_t buffer[kPathLimit] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
    return buffer;
}

void Win32StarterSystem::CreateFolder(const std::wstring& path)
{
    CreateDirectoryW(path.c_str(), nullptr); // an existing folder is fine
}

bool Win32StarterSystem::CopyFileReplacing(const std::wstring& source, const std::wstring& target)
{
    return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

void Win32StarterSystem::OpenProgram(const std::wstring& path, const std::wstring& workingFolder)
{
    // With a null folder the opened program gets the starter's current directory.
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr,
                  workingFolder.empty() ? nullptr : workingFolder.c_str(), SW_SHOW);
}

void Win32StarterSystem::Print(const std::wstring& text)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE || text.empty()) return;
    DWORD written = 0;
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe; the text then goes out as UTF-8 bytes.
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    // The first call only measures. With an explicit length the terminator is not counted, so none
    // is written.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
    if (size <= 0) return;
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void Win32StarterSystem::Pause(DWORD milliseconds) { Sleep(milliseconds); }
