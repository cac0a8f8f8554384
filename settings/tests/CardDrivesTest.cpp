// The real card drives of the Wine session (removable letters in ZENTARO_CARD_DRIVES).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CardEject.h"
#include "CardFiles.h"
#include "Platform.h"
#include "PlatformSingleRoot.h"

namespace {

// An unset variable gives an empty string, since building a std::string from a null pointer is
// undefined. The tests check the length before they take a letter from it.
std::string CardDrives()
{
    const char* drives = std::getenv("ZENTARO_CARD_DRIVES");
    return drives ? drives : "";
}

// Prepares the parameter folder with the program on a drive and removes it again.
class PreparedCard {
public:
    // For the letter E the folder lies directly under E:\. The stream is a temporary, so the
    // program file is written and closed before the constructor returns.
    explicit PreparedCard(char letter) : folder_(std::string(1, letter) + ":\\ZENTARO_Parameter")
    {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ + "\\ZENTARO_Settings.exe") << "program";
    }
    // Removes whatever a save left in the folder as well, and runs even when an ASSERT ends the
    // test early. The error_code overload is used because an exception leaving a destructor would
    // end the whole test process.
    ~PreparedCard()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

// Captures what the eject prints, and refuses to wait.
class RecordingVolume : public VolumeControl {
public:
    // Both texts are appended to, so an empty string at the end proves that nothing was printed or
    // shown at any time.
    std::string printed;
    std::wstring shown;
    UINT DriveType(const std::wstring& root) override { return real.DriveType(root); }
    HANDLE OpenVolume(const std::wstring& device, DWORD access) override
    {
        return real.OpenVolume(device, access);
    }
    bool Request(HANDLE volume, DWORD code, void* input, DWORD size) override
    {
        return real.Request(volume, code, input, size);
    }
    bool Close(HANDLE volume) override { return real.Close(volume); }
    DWORD LastError() override { return real.LastError(); }
    void ShowMessage(const std::wstring& text) override { shown += text; }
    // Returns at once, so waits asked for through this interface cost the test no time.
    void Sleep(DWORD) override {}
    void Print(const std::string& line) override { printed += line; }
    std::wstring ProgramPath() override { return real.ProgramPath(); }
    std::wstring CurrentDirectory() override { return real.CurrentDirectory(); }
    bool ChangeCurrentDirectory(const std::wstring& folder) override
    {
        return real.ChangeCurrentDirectory(folder);
    }
    std::wstring SystemFolder() override { return real.SystemFolder(); }

private:
    // Drive types, volume handles, requests and folders go to the real system through this
    // reference. Only the message, the wait and the printing are replaced, so an eject in a test
    // acts on a real drive.
    VolumeControl& real = SystemVolumeControl();
};

} // namespace

// The higher letter is prepared first, so the order in which the folders were made cannot explain
// the result. The test counts on the variable listing its letters in ascending order.
TEST(CardDrives, TwoPreparedCardsGiveTheLowerLetter)
{
    const std::string drives = CardDrives();
    ASSERT_GE(drives.size(), 2u) << "run inside the test session (tools/wine-ctest.sh)";
    PreparedCard higher(drives[1]);
    PreparedCard lower(drives[0]);
    CardPaths paths;
    LocateCard(paths, SystemPlatform());
    EXPECT_EQ(paths.driveLetter, drives[0]);
    EXPECT_EQ(paths.configPath, std::string(1, drives[0]) + ":\\ZENTARO_Parameter\\config.txt");
}

// The system's services, with the running program's path the test names.
class RunningFromPlatform : public SingleRootPlatform {
public:
    RunningFromPlatform() : SingleRootPlatform(SystemPlatform(), "") {}
    // The candidates are the system's own, so real drives are probed; only the program's path is
    // made up.
    std::vector<std::string> CandidateRoots() const override { return SystemPlatform().CandidateRoots(); }
    std::string RunningProgramPath() const override { return running; }
    // Must be set before each LocateCard call that should see it.
    std::string running;
};

// Both drives hold a prepared card for the whole test, so the lower letter is the answer whenever
// the running path does not point to the card on the higher one.
TEST(CardDrives, TheCardTheProgramRunsFromComesBeforeTheLowerLetter)
{
    const std::string drives = CardDrives();
    ASSERT_GE(drives.size(), 2u) << "run inside the test session (tools/wine-ctest.sh)";
    const char lower = drives[0], higher = drives[1];
    PreparedCard higherCard(higher);
    PreparedCard lowerCard(lower);
    const std::string onHigher = std::string(1, higher) + ":\\ZENTARO_Parameter";
    // Shifts a capital to its small letter, E to e for example, so the letters in the variable
    // have to be capitals.
    const std::string lowerCase =
        std::string(1, static_cast<char>(higher - 'A' + 'a')) + ":\\zentaro_parameter";
    struct Case {
        std::string running;
        char expected;
    };
    // The first three paths name the card folder on the higher drive: plainly, in other case, and
    // with the long-path prefix. The others come close without matching: a folder whose name
    // merely starts the same, a subfolder, network shares, a device path and another drive.
    const Case cases[] = {
        {onHigher + "\\ZENTARO_Settings.exe", higher},
        {lowerCase + "\\ZENTARO_SETTINGS.EXE", higher},
        {"\\\\?\\" + onHigher + "\\ZENTARO_Settings.exe", higher},
        {onHigher + "2\\ZENTARO_Settings.exe", lower},
        {onHigher + "\\old\\ZENTARO_Settings.exe", lower},
        {"\\\\server\\share\\ZENTARO_Parameter\\ZENTARO_Settings.exe", lower},
        {"\\\\?\\UNC\\server\\share\\ZENTARO_Parameter\\ZENTARO_Settings.exe", lower},
        {"\\\\.\\" + onHigher + "\\ZENTARO_Settings.exe", lower}, // a device path is no drive path
        // A drive that holds no card, a fixed one here: the probe refuses it as any other.
        {"C:\\ZENTARO_Parameter\\ZENTARO_Settings.exe", lower},
    };
    RunningFromPlatform platform;
    for (const Case& c : cases) {
        platform.running = c.running;
        // Fresh for each case, so a result left from the case before cannot pass for this one.
        CardPaths paths;
        LocateCard(paths, platform);
        // The path in other case must still give the capital letter, and the folder in its usual
        // spelling.
        EXPECT_EQ(paths.driveLetter, c.expected) << c.running;
        EXPECT_EQ(paths.folder, std::string(1, c.expected) + ":\\ZENTARO_Parameter") << c.running;
    }
}

TEST(CardDrives, SavesOntoTheCardAndReadsItBack)
{
    const std::string drives = CardDrives();
    ASSERT_FALSE(drives.empty());
    PreparedCard card(drives[0]);
    CardPaths paths;
    LocateCard(paths, SystemPlatform());
    SettingsRecord record;
    SetDefaultSettings(record);
    // Differs from the default 0, so the comparison below fails if the saved value is not read
    // back.
    record[kResolution] = 2;
    ASSERT_TRUE(WriteConfigFile(record, kConfigKeyTable, paths, SystemPlatform()));
    EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, paths), 0);

    SettingsRecord reread;
    SetDefaultSettings(reread);
    ReadConfigFile(reread, kConfigKeyTable, paths);
    EXPECT_EQ(reread, record);

    SYSTEMTIME now;
    GetLocalTime(&now);
    // Binary mode keeps the CR, and getline takes off only the LF, which is why the length below
    // counts one character more.
    std::ifstream clock(paths.clockPath, std::ios::binary);
    std::string line;
    std::getline(clock, line);
    // Four digits and the closing NUL.
    char year[5];
    std::snprintf(year, sizeof year, "%04d", now.wYear);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(line.rfind(std::string("RTC Time Setting=") + year, 0), 0u) << line;
    EXPECT_EQ(line.size(), 17u + 14u + 1u); // key, '=', 14 digits, CR
}

// Starts from a card in a bad state: config.txt is read-only and hidden, and a half-written
// temporary lies beside it. The save has to replace the first and cope with the second.
TEST(CardDrives, ReplacesAReadOnlyConfigAndTakesOverALeftoverTemporary)
{
    const std::string drives = CardDrives();
    ASSERT_FALSE(drives.empty());
    PreparedCard card(drives[0]);
    CardPaths paths;
    LocateCard(paths, SystemPlatform());
    const std::string temporary = paths.configPath + ".tmp";
    std::ofstream(paths.configPath, std::ios::binary) << "Resolution=2\r\n";
    std::ofstream(temporary, std::ios::binary) << "Resolution=1\r\nhalf a li"; // an interrupted save
    // Set after the file is written, because a read-only file could not be opened for writing.
    ASSERT_TRUE(
        SetFileAttributesA(paths.configPath.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // Proves that the attribute really blocks deletion here; otherwise the save below would show
    // nothing.
    ASSERT_FALSE(DeleteFileA(paths.configPath.c_str())) << "a read-only file must refuse deletion";

    SettingsRecord record;
    SetDefaultSettings(record);
    ReadConfigFile(record, kConfigKeyTable, paths);
    EXPECT_EQ(record[kResolution], 2);

    // Brings Resolution back to 0, so the save has to change the 2 that stands in the file.
    SetDefaultSettings(record);
    ASSERT_TRUE(WriteConfigFile(record, kConfigKeyTable, paths, SystemPlatform()));
    SettingsRecord reread;
    // No setting has 77 as its default, so a setting the reader skips keeps it and fails the
    // comparison.
    reread.fill(77);
    ReadConfigFile(reread, kConfigKeyTable, paths);
    EXPECT_EQ(reread, record);
    // A missing file would fail here too, as INVALID_FILE_ATTRIBUTES has every bit set.
    EXPECT_EQ(GetFileAttributesA(paths.configPath.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Wine cannot tell a leftover from a link on the Linux folder behind the drive, so there
    // the leftover is left alone and the save takes a free name.
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    // One line for both systems: on Windows the leftover must be gone, under Wine it must still be
    // there.
    EXPECT_EQ(GetFileAttributesA(temporary.c_str()) == INVALID_FILE_ATTRIBUTES, !wine);
    // The save's own temporary became config.txt.
    const std::string own = paths.configPath + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
    EXPECT_EQ(GetFileAttributesA(own.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Asks the real system to eject the first card drive and expects 1, with nothing printed and no
// message shown. The two patterns take the drive letter at %c, giving a device name such as \\.\E:
// and a root such as E:\.
TEST(CardDrives, EjectOfARemovableDriveLocksButCannotDismount)
{
    const std::string drives = CardDrives();
    ASSERT_FALSE(drives.empty());
    RecordingVolume volume;
    EXPECT_EQ(EjectCard(drives[0], L"\\\\.\\%c:", L"%c:\\", volume), 1);
    EXPECT_EQ(volume.printed, "");
    EXPECT_EQ(volume.shown, L"");
}

// Needs no prepared card, so the variable is not read. The result 0 and the exact text tell this
// refusal from the silent 1 of the test above.
TEST(CardDrives, EjectOfTheSystemDriveIsRefused)
{
    RecordingVolume volume;
    EXPECT_EQ(EjectCard(L'C', L"\\\\.\\%c:", L"%c:\\", volume), 0);
    EXPECT_EQ(volume.printed, "Cannot eject.  Drive type is incorrect.\n");
}
