/*
 * Builds the full path of control.exe from the system folder and hands it, with the panel's
 * argument, to a launcher that starts it as a separate process. An unknown system folder ends the
 * attempt before the launcher is called.
 */
#include "DateTimePanel.h"

#include <vector>
#include <windows.h>

const wchar_t kDateTimePanelArgument[] = L"timedate.cpl";

namespace {

std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // When the buffer is too short the call returns the size it needs, not a length copied, so
    // MAX_PATH or more counts as failure.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length);
}

} // namespace

bool ProcessLauncher::Launch(const std::wstring& program, const std::wstring& arguments)
{
    if (program.empty()) return false;
    // The command line is modified in place by CreateProcessW, so it lives in a buffer.
    const std::wstring line = L"\"" + program + L"\" " + arguments;
    std::vector<wchar_t> commandLine(line.begin(), line.end());
    commandLine.push_back(L'\0');
    // Started in the system folder, so nothing it loads is looked for on the card.
    const std::wstring folder = SystemFolder();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return false;
    // Closing these handles does not end the new process; keeping them open would leak two on each
    // launch.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

ProgramLauncher& SystemProgramLauncher()
{
    static ProcessLauncher launcher;
    return launcher;
}

std::wstring DateTimePanelProgram()
{
    const std::wstring folder = SystemFolder();
    if (folder.empty()) return {};
    return folder + L"\\control.exe";
}

bool OpenDateTimePanel(ProgramLauncher& launcher)
{
    const std::wstring program = DateTimePanelProgram();
    if (program.empty()) return false;
    return launcher.Launch(program, kDateTimePanelArgument);
}
