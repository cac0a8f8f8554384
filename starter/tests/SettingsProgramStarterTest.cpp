// The starter's copy and open steps against a card folder and a Desktop of the test's own.
#include "SettingsProgramStarter.h"
#include "TempFolder.h"
#include "Win32StarterSystem.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Converts UTF-16 to UTF-8, so that paths can be compared with the byte strings the tests expect
// and shown in failure messages.
std::string Narrow(const std::wstring& text)
{
    // With length -1 the size counts the terminating null: L"ab" gives 3, so the string gets 2
    // characters. The second call writes 3 bytes, and its null lands on the string's own
    // terminator. Empty text gives 1 and skips that call.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// The real folder and file operations, with the test's folders, output and "open".
class RecordingSystem : public Win32StarterSystem {
public:
    std::wstring currentDirectory;
    std::wstring desktopFolder;
    std::wstring output;
    // Grows in step with openedIn: the same index in both describes one call of OpenProgram.
    std::vector<std::wstring> opened;
    std::vector<std::wstring> openedIn;
    std::vector<DWORD> pauses;

    std::wstring CurrentDirectory() override { return currentDirectory; }
    std::wstring DesktopFolder() override { return desktopFolder; }
    void OpenProgram(const std::wstring& path, const std::wstring& workingFolder) override
    {
        opened.push_back(path);
        openedIn.push_back(workingFolder);
    }
    void Print(const std::wstring& text) override { output += text; }
    void Pause(DWORD milliseconds) override { pauses.push_back(milliseconds); }
};

// The line break at the end makes the content comparison fail if a copy or a helper translates
// line ends.
const char kProgramBytes[] = "MZ settings program\r\n";

class StarterTest : public testing::Test {
protected:
    // Card and Desktop exist before each test, but the parameter folder does not, so a test can
    // leave it out. temp_ removes all of it afterwards.
    StarterTest()
    {
        CreateDirectoryW(Card().c_str(), nullptr);
        CreateDirectoryW(Desktop().c_str(), nullptr);
        system_.currentDirectory = Card();
        system_.desktopFolder = Desktop();
    }

    std::wstring Card() const { return temp_.Sub(L"card"); }
    std::wstring Desktop() const { return temp_.Sub(L"Desktop"); }
    std::wstring ParameterFolder() const { return Card() + L"\\ZENTARO_Parameter"; }
    std::wstring DesktopProgram() const { return Desktop() + L"\\ZENTARO_Settings.exe"; }

    void MakeParameterFolder(const std::vector<std::wstring>& files)
    {
        CreateDirectoryW(ParameterFolder().c_str(), nullptr);
        for (const auto& name : files) WriteFileText(ParameterFolder() + L"\\" + name, kProgramBytes);
    }

    void RunStarter()
    {
        SettingsProgramStarter starter(system_);
        starter.Run();
    }

    std::string Output() const { return Narrow(system_.output); }

    // Expected output of a run that has a Desktop. Without a copied file only the "Copy File" line
    // is missing; the folder line stays, even if the parameter folder does not exist.
    std::string Lines(bool copied) const
    {
        std::string lines = "RestoreUserData - Start...\r\n";
        lines += "COPY Folder : \"" + Narrow(ParameterFolder()) + "\" --> \"" + Narrow(Desktop()) + "\"\r\n";
        if (copied) lines += "UserFolderCopy() - Copy File (\"ZENTARO_Settings.exe\")\r\n";
        lines += "RestoreUserData - End...\r\n";
        return lines;
    }

    void ExpectDesktopCopyOpened()
    {
        // Stops this helper before the index access below when nothing was opened.
        ASSERT_EQ(system_.opened.size(), 1u);
        EXPECT_EQ(Narrow(system_.opened[0]), Narrow(DesktopProgram()));
        EXPECT_EQ(Narrow(system_.openedIn[0]), Narrow(Desktop()));
    }

    TempFolder temp_;
    RecordingSystem system_;
};

TEST_F(StarterTest, CopiesOnlyTheSettingsProgramAndOpensTheDesktopCopy)
{
    MakeParameterFolder({L"ZENTARO_Settings.exe", L"config.txt", L"RTC_time.ini", L"ver.txt"});

    RunStarter();

    EXPECT_EQ(Output(), Lines(true));
    EXPECT_EQ(ReadFileText(DesktopProgram()), kProgramBytes);
    for (const wchar_t* stays : {L"config.txt", L"RTC_time.ini", L"ver.txt"})
        EXPECT_FALSE(IsFile(Desktop() + L"\\" + stays)) << Narrow(stays);
    ExpectDesktopCopyOpened();
    // The braces make a list with the single element 50: exactly one pause, of 50 milliseconds.
    EXPECT_EQ(system_.pauses, std::vector<DWORD>{50});
}

TEST_F(StarterTest, OverwritesAnEarlierDesktopCopy)
{
    MakeParameterFolder({L"ZENTARO_Settings.exe"});
    // At 41 bytes this is longer than the 21 bytes of the new program, so an overwrite that did
    // not truncate would leave a tail and fail the comparison.
    WriteFileText(DesktopProgram(), "an older settings program of another size");

    RunStarter();

    EXPECT_EQ(Output(), Lines(true));
    EXPECT_EQ(ReadFileText(DesktopProgram()), kProgramBytes);
}

// Windows finds files regardless of letter case, so asking for the path would find this file. The
// test needs the name as stored in the folder to be compared exactly.
TEST_F(StarterTest, IgnoresTheProgramUnderAnotherLetterCase)
{
    MakeParameterFolder({L"zentaro_settings.EXE"});

    RunStarter();

    EXPECT_EQ(Output(), Lines(false));
    EXPECT_FALSE(IsFile(DesktopProgram()));
    ExpectDesktopCopyOpened(); // whatever copy the Desktop has, or nothing
}

TEST_F(StarterTest, SkipsAFolderNamedLikeTheProgram)
{
    MakeParameterFolder({});
    // A directory carries the program's name, so a match by name alone is not enough to copy it.
    CreateDirectoryW((ParameterFolder() + L"\\ZENTARO_Settings.exe").c_str(), nullptr);

    RunStarter();

    EXPECT_EQ(Output(), Lines(false));
    EXPECT_FALSE(IsFile(DesktopProgram()));
    EXPECT_FALSE(IsFolder(DesktopProgram()));
}

TEST_F(StarterTest, WithoutParameterFolderWritesOnlyStartFolderAndEndLines)
{
    RunStarter();

    EXPECT_EQ(Output(), Lines(false));
    ExpectDesktopCopyOpened();
}

TEST_F(StarterTest, ReportsACopyThatFailsAndStillOpensTheDesktopPath)
{
    MakeParameterFolder({L"ZENTARO_Settings.exe"});
    WriteFileText(DesktopProgram(), "running copy");
    // A running settings program keeps its file open without sharing.
    HANDLE locked =
        CreateFileW(DesktopProgram().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);

    RunStarter();
    // The handle allows no sharing, so it has to be closed before ReadFileText can open the same
    // file below.
    CloseHandle(locked);

    std::string expected = "RestoreUserData - Start...\r\n";
    expected += "COPY Folder : \"" + Narrow(ParameterFolder()) + "\" --> \"" + Narrow(Desktop()) + "\"\r\n";
    expected += "UserFolderCopy() - Could not copy file.\r\n";
    expected += "RestoreUserData - End...\r\n";
    EXPECT_EQ(Output(), expected);
    EXPECT_EQ(ReadFileText(DesktopProgram()), "running copy");
    ExpectDesktopCopyOpened();
}

TEST_F(StarterTest, CreatesAMissingTargetFolder)
{
    MakeParameterFolder({L"ZENTARO_Settings.exe"});
    // Undoes the fixture's setup, so the copy can only succeed if the starter creates the folder
    // itself.
    RemoveTree(Desktop());

    RunStarter();

    EXPECT_EQ(Output(), Lines(true));
    EXPECT_EQ(ReadFileText(DesktopProgram()), kProgramBytes);
}

TEST_F(StarterTest, RefusesAProgramPathOfTheFullPathLimit)
{
    // A card folder whose parameter folder fits in 260 characters, but not the program in it.
    std::wstring deep = Card();
    // 17 is the length of "ZENTARO_Parameter" and 20 that of "ZENTARO_Settings.exe", each with a
    // backslash before it. The loop adds 2 characters at a time and ends at 221 or 222, so the
    // parameter folder has 239 or 240 characters and the program path 260 or 261.
    while (deep.size() + 1 + 17 + 1 + 20 < MAX_PATH) {
        deep += L"\\d";
        CreateDirectoryW(deep.c_str(), nullptr);
    }
    system_.currentDirectory = deep;
    std::wstring parameter = deep + L"\\ZENTARO_Parameter";
    // Both bounds are checked because a long temp path could already start beyond the wanted
    // range.
    ASSERT_LT(parameter.size(), static_cast<size_t>(MAX_PATH));
    ASSERT_GE(parameter.size() + 1 + 20, static_cast<size_t>(MAX_PATH));
    CreateDirectoryW(parameter.c_str(), nullptr);
    WriteFileText(L"\\\\?\\" + parameter + L"\\ZENTARO_Settings.exe", kProgramBytes); // past the limit

    RunStarter();

    std::string expected = "RestoreUserData - Start...\r\n";
    expected += "COPY Folder : \"" + Narrow(parameter) + "\" --> \"" + Narrow(Desktop()) + "\"\r\n";
    expected += "UserFolderCopy() - Could not copy file.\r\n";
    expected += "RestoreUserData - End...\r\n";
    EXPECT_EQ(Output(), expected);
    EXPECT_FALSE(IsFile(DesktopProgram()));
    ExpectDesktopCopyOpened();
}

TEST_F(StarterTest, WithoutDesktopFolderCopiesAndOpensNothing)
{
    MakeParameterFolder({L"ZENTARO_Settings.exe"});
    // An empty string stands for a Desktop that could not be found. The run then prints neither a
    // folder line nor a copy line, although the card holds the program.
    system_.desktopFolder.clear();

    RunStarter();

    EXPECT_EQ(Output(), "RestoreUserData - Start...\r\nRestoreUserData - End...\r\n");
    EXPECT_TRUE(system_.opened.empty());
}

struct JoinCase {
    const wchar_t* folder;
    size_t nameLength;
    bool fits;
};

// JoinPath returns an optional that is empty when the folder is empty or the result would not fit
// in MAX_PATH with its terminating null.
TEST(StarterPaths, JoinedPathsStayBelowTheFullPathLimit)
{
    const JoinCase cases[] = {
        {L"C:\\Users\\me\\Desktop", 20, true},
        {L"", 20, false}, // no folder: never a path relative to the current drive
    };
    for (const auto& c : cases) {
        auto joined = SettingsProgramStarter::JoinPath(c.folder, std::wstring(c.nameLength, L'x'));
        EXPECT_EQ(joined.has_value(), c.fits) << Narrow(c.folder);
    }
    // The folder has 248 characters: 248 + 1 + 10 = 259 still fits, while a name of 11 makes 260
    // and is refused.
    std::wstring folder(MAX_PATH - 1 - 1 - 10, L'f'); // folder + "\" + 10 characters = 259
    EXPECT_TRUE(SettingsProgramStarter::JoinPath(folder, std::wstring(10, L'x')));
    EXPECT_FALSE(SettingsProgramStarter::JoinPath(folder, std::wstring(11, L'x')));
    // The separator is added even after a drive root, so the result has two backslashes in a row.
    EXPECT_EQ(Narrow(*SettingsProgramStarter::JoinPath(L"R:\\", L"ZENTARO_Parameter")),
              "R:\\\\ZENTARO_Parameter");
}

} // namespace
