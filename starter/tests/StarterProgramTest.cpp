// The real ZENTARO_Setting.exe, started from a card's root folder: the settings program
// (here a stand-in that leaves a note) arrives on the Desktop and is opened from there.
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

// Gives UTF-8, the encoding the starter uses for redirected output, so the expected text can be
// compared byte by byte.
std::string Narrow(const std::wstring& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Build outputs are named by their host paths; Wine shows the host's root as drive Z:.
std::wstring HostPathToWindows(const char* hostPath)
{
    // "/build/stub.exe" becomes "Z:\build\stub.exe". Each byte is widened by itself, so this holds
    // for ASCII paths only.
    std::wstring path = L"Z:";
    for (const char* c = hostPath; *c; ++c) path.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(*c));
    return path;
}

std::wstring DesktopFolder()
{
    // Stays empty if the lookup fails, which the test checks before it builds a path from it.
    wchar_t buffer[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, buffer);
    return buffer;
}

// The first removable card drive of the test session, else a folder of the test's own.
std::wstring CardRoot(const TempFolder& temp)
{
    wchar_t drives[16] = {};
    // Only the first letter counts: "RS" gives "R:\". This result ends in a backslash, while the
    // folder below does not, so callers must handle both.
    if (GetEnvironmentVariableW(L"ZENTARO_CARD_DRIVES", drives, 16) && drives[0])
        return std::wstring(1, drives[0]) + L":\\";
    CreateDirectoryW(temp.Sub(L"card").c_str(), nullptr);
    return temp.Sub(L"card");
}

// Keeps a settings program that the user already has on the Desktop out of the way.
class DesktopCopyGuard {
public:
    explicit DesktopCopyGuard(std::wstring path) : path_(std::move(path)), saved_(path_ + L".before-test")
    {
        // The move fails when there is no Desktop copy; hadCopy_ then stays false and the
        // destructor restores nothing.
        hadCopy_ = MoveFileExW(path_.c_str(), saved_.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    }
    ~DesktopCopyGuard()
    {
        for (int attempt = 0; attempt < 50 && IsFile(path_) && !DeleteFileW(path_.c_str()); ++attempt)
            Sleep(100);
        if (hadCopy_) MoveFileExW(saved_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    DesktopCopyGuard(const DesktopCopyGuard&) = delete;
    DesktopCopyGuard& operator=(const DesktopCopyGuard&) = delete;

private:
    // Must stay declared before saved_, whose initializer reads path_ after the parameter has been
    // moved from.
    std::wstring path_;
    std::wstring saved_;
    bool hadCopy_ = false;
};

// Returns the exit code. A failed start gives the error code with the top bit set, for example 2
// as 0x80000002, and a run beyond 30 seconds gives STILL_ACTIVE (259), so neither can pass for 0.
DWORD RunProgram(const std::wstring& program, const std::wstring& folder, HANDLE output)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it needs a buffer of its own. The quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        folder.c_str(), &startup, &process))
        return GetLastError() | 0x80000000u;
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

std::wstring ReadNote(const std::wstring& path)
{
    std::string bytes = ReadFileText(path);
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

// Ignores letter case, since the system may report a path in another case than the one used here.
bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(StarterProgram, CopiesTheSettingsProgramFromTheCardRootToTheDesktopAndOpensIt)
{
    TempFolder temp;
    const std::wstring card = CardRoot(temp);
    const std::wstring parameter = card + (card.back() == L'\\' ? L"" : L"\\") + L"ZENTARO_Parameter";
    const std::wstring desktop = DesktopFolder();
    ASSERT_FALSE(desktop.empty());
    const std::wstring desktopCopy = desktop + L"\\ZENTARO_Settings.exe";
    // Restores the user's copy on every return from here on, including a failed ASSERT.
    DesktopCopyGuard guard(desktopCopy);

    // A real card drive can still hold this folder from an earlier run, and CreateDirectoryW fails
    // on an existing one.
    RemoveTree(parameter);
    ASSERT_TRUE(CreateDirectoryW(parameter.c_str(), nullptr)) << Narrow(parameter);
    const std::wstring stub = HostPathToWindows(OPENED_PROGRAM_STUB);
    ASSERT_TRUE(CopyFileW(stub.c_str(), (parameter + L"\\ZENTARO_Settings.exe").c_str(), FALSE))
        << Narrow(stub);
    WriteFileText(parameter + L"\\config.txt", "Resolution=0\n");

    const std::wstring marker = temp.Sub(L"opened.txt");
    SetEnvironmentVariableW(L"ZENTARO_STARTER_MARKER", marker.c_str());
    const std::wstring outputPath = temp.Sub(L"starter-output.txt");
    // The handle must be inheritable, or the starter could not write to it as its standard output.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE output = CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(output, INVALID_HANDLE_VALUE);

    DWORD exitCode = RunProgram(HostPathToWindows(STARTER_PROGRAM), card, output);
    CloseHandle(output);
    EXPECT_EQ(exitCode, 0u);

    // The opened program runs on its own after the starter ends, so the marker may take a while:
    // up to 200 waits of 100 ms, about 20 seconds. The file exists before its content is written.
    for (int waited = 0; waited < 200 && !IsFile(marker); ++waited) Sleep(100);
    Sleep(200); // let the stand-in finish its note

    EXPECT_EQ(ReadFileText(desktopCopy), ReadFileText(stub)) << "the Desktop copy is not the card's program";
    EXPECT_FALSE(IsFile(desktop + L"\\config.txt")) << "only the program leaves the card";

    std::wstring note = ReadNote(marker);
    ASSERT_FALSE(note.empty()) << "the Desktop copy was not opened";
    // The note is the program path, a line feed, the folder and a line feed. For "A\nBC\n" lineEnd
    // is 1 and the second line feed is at 4, so the folder has 4 - 1 - 1 = 2 characters.
    size_t lineEnd = note.find(L'\n');
    EXPECT_TRUE(SamePath(note.substr(0, lineEnd), desktopCopy)) << Narrow(note);
    EXPECT_TRUE(SamePath(note.substr(lineEnd + 1, note.find(L'\n', lineEnd + 1) - lineEnd - 1), desktop))
        << "the opened program should not hold the card as its current folder: " << Narrow(note);

    // Progress lines name the folders as joined from the current folder ("R:\" at a root).
    std::string expected = "RestoreUserData - Start...\r\n";
    // Always adds a backslash, unlike parameter above, so a card at "R:\" is expected with two.
    expected +=
        "COPY Folder : \"" + Narrow(card + L"\\ZENTARO_Parameter") + "\" --> \"" + Narrow(desktop) + "\"\r\n";
    expected += "UserFolderCopy() - Copy File (\"ZENTARO_Settings.exe\")\r\n";
    expected += "RestoreUserData - End...\r\n";
    EXPECT_EQ(ReadFileText(outputPath), expected);

    // On a real card drive this folder lies outside temp, whose destructor would not remove it.
    RemoveTree(parameter);
}

} // namespace
