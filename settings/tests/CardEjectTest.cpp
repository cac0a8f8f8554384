/*
 * Runs EjectCard against a fake drive, so that no test needs or touches a real volume. A test sets
 * the script fields of a ScriptedVolume, the Eject helper passes it to EjectCard, and the
 * overrides answer from the script while they record what was asked. The test then compares the
 * records: requests, messages, printed lines, pauses and closes. Script and records live in one
 * object and change during a run, so each eject needs a fresh ScriptedVolume. Only the thread's
 * error mode is real; it is read from Windows itself.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <string>
#include <vector>

#include "CardEject.h"

namespace {

const wchar_t kVolumeFormat[] = L"\\\\.\\%c:";
const wchar_t kRootFormat[] = L"%c:\\";
// Only compared, never used as a real handle: Request checks that it receives the very value that
// OpenVolume handed out.
HANDLE const kVolume = reinterpret_cast<HANDLE>(0x1234);

// Scripted answers of the drive: how often each request is refused before it is granted.
class ScriptedVolume : public VolumeControl {
public:
    // The defaults describe a good card, so a test sets only what goes wrong in its case.
    UINT driveType = DRIVE_REMOVABLE;
    bool openFails = false;
    int lockRefusals = 0;
    bool dismountRefused = false, removalRefused = false, ejectRefused = false;
    bool closeFails = false;

    // Each list keeps its own calls in order, but nothing orders one list against another. A test
    // that needs such an order must have it recorded, as directoryAtLock does.
    std::vector<std::wstring> roots, devices;
    std::vector<DWORD> accesses, requests;
    std::vector<std::wstring> messages;
    std::vector<std::string> lines;
    std::vector<DWORD> sleeps;
    int closes = 0;
    // 99 is neither TRUE nor FALSE, so finding FALSE later proves that the removal request arrived
    // with the flag cleared.
    BOOLEAN preventFlag = 99;
    // The thread's error mode whenever the drive is looked at.
    std::vector<DWORD> errorModes;

    // The program runs from the Desktop in the Desktop folder, as the starter opens it.
    std::wstring programPath = L"C:\\Users\\me\\Desktop\\ZENTARO_Settings.exe";
    std::wstring currentDirectory = L"C:\\Users\\me\\Desktop";
    std::vector<std::wstring> directoryChanges;
    // The current directory when the lock was first asked for.
    std::wstring directoryAtLock;

    UINT DriveType(const std::wstring& root) override
    {
        errorModes.push_back(GetThreadErrorMode());
        roots.push_back(root);
        return driveType;
    }
    HANDLE OpenVolume(const std::wstring& device, DWORD access) override
    {
        errorModes.push_back(GetThreadErrorMode());
        devices.push_back(device);
        accesses.push_back(access);
        return openFails ? INVALID_HANDLE_VALUE : kVolume;
    }
    bool Request(HANDLE volume, DWORD code, void* input, DWORD size) override
    {
        EXPECT_EQ(volume, kVolume);
        requests.push_back(code);
        switch (code) {
        case FSCTL_LOCK_VOLUME:
            // Only the first try fills this in, so a directory change made between retries cannot
            // hide a lock that was first tried from the card.
            if (directoryAtLock.empty()) directoryAtLock = currentDirectory;
            // Counts down with each try: starting at 4, the tries see 4, 3, 2 and 1 and are
            // refused, and the fifth sees 0 and is granted.
            return lockRefusals-- <= 0;
        case FSCTL_DISMOUNT_VOLUME: return !dismountRefused;
        case IOCTL_STORAGE_MEDIA_REMOVAL:
            // PREVENT_MEDIA_REMOVAL holds a single BOOLEAN, hence one byte.
            EXPECT_EQ(size, 1u);
            preventFlag = static_cast<PREVENT_MEDIA_REMOVAL*>(input)->PreventMediaRemoval;
            return !removalRefused;
        case IOCTL_STORAGE_EJECT_MEDIA: return !ejectRefused;
        }
        // Reached only by a code outside the four above, since each of those returns inside the
        // switch.
        ADD_FAILURE() << "unexpected request " << code;
        return false;
    }
    bool Close(HANDLE) override
    {
        ++closes;
        return !closeFails;
    }
    DWORD LastError() override { return 5; }
    void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
    // Records the pause without waiting, so the retry tests finish at once.
    void Sleep(DWORD ms) override { sleeps.push_back(ms); }
    void Print(const std::string& line) override { lines.push_back(line); }
    std::wstring ProgramPath() override { return programPath; }
    std::wstring CurrentDirectory() override { return currentDirectory; }
    bool ChangeCurrentDirectory(const std::wstring& folder) override
    {
        directoryChanges.push_back(folder);
        currentDirectory = folder;
        return true;
    }
    std::wstring SystemFolder() override { return L"C:\\Windows\\system32"; }
};

int Eject(ScriptedVolume& volume) { return EjectCard(L'E', kVolumeFormat, kRootFormat, volume); }

} // namespace

TEST(EjectCard, RunsEveryStepOnAGoodCard)
{
    ScriptedVolume volume;
    EXPECT_EQ(Eject(volume), 1);
    EXPECT_EQ(volume.roots, std::vector<std::wstring>{L"E:\\"});
    EXPECT_EQ(volume.devices, std::vector<std::wstring>{L"\\\\.\\E:"});
    EXPECT_EQ(volume.accesses, std::vector<DWORD>{GENERIC_READ | GENERIC_WRITE});
    // Lock, dismount, media removal and eject, written as numbers so that the test pins the
    // control codes and not just their names.
    EXPECT_EQ(volume.requests, (std::vector<DWORD>{0x90018, 0x90020, 0x2D4804, 0x2D4808}));
    EXPECT_EQ(volume.preventFlag, FALSE);
    EXPECT_EQ(volume.closes, 1);
    EXPECT_EQ(volume.lines, std::vector<std::string>{"Media in Drive E has been ejected safely.\n"});
    EXPECT_TRUE(volume.sleeps.empty());
}

TEST(EjectCard, OutcomesOfRefusedRequests)
{
    struct Case {
        const char* name;
        void (*script)(ScriptedVolume&);
        int result;
        std::vector<std::string> lines;
        size_t requestCount;
    };
    // requestCount shows how far the eject got. A refused dismount ends it after 2 requests
    // without a line; a refused removal ends it after 3 and a refused eject after 4, both with the
    // weaker line. Four refused locks make 5 tries, and the 3 requests after them bring the total
    // to 8. Only the failed close gives 0, so a result of 1 does not mean that the card came out.
    const Case cases[] = {
        {"dismount refused", [](ScriptedVolume& v) { v.dismountRefused = true; }, 1, {}, 2},
        {"removal refused",
         [](ScriptedVolume& v) { v.removalRefused = true; },
         1,
         {"Media in Drive E can be safely removed.\n"},
         3},
        {"eject refused",
         [](ScriptedVolume& v) { v.ejectRefused = true; },
         1,
         {"Media in Drive E can be safely removed.\n"},
         4},
        {"close fails", [](ScriptedVolume& v) { v.closeFails = true; }, 0, {}, 4},
        {"lock granted on the 5th try",
         [](ScriptedVolume& v) { v.lockRefusals = 4; },
         1,
         {"Media in Drive E has been ejected safely.\n"},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedVolume volume;
        c.script(volume);
        EXPECT_EQ(Eject(volume), c.result);
        EXPECT_EQ(volume.lines, c.lines);
        EXPECT_EQ(volume.requests.size(), c.requestCount);
        EXPECT_EQ(volume.closes, 1);
    }
}

TEST(EjectCard, BusyVolumeCostsTwentyTriesHalfASecondApart)
{
    ScriptedVolume volume;
    volume.lockRefusals = 1000;
    EXPECT_EQ(Eject(volume), 1);
    EXPECT_EQ(volume.requests, std::vector<DWORD>(20, FSCTL_LOCK_VOLUME));
    // A pause follows the last refusal too: 20 tries come with 20 pauses, not 19.
    EXPECT_EQ(volume.sleeps, std::vector<DWORD>(20, 500));
    EXPECT_TRUE(volume.lines.empty());
    EXPECT_EQ(volume.closes, 1);
}

TEST(EjectCard, WrongDriveTypeOpensNothing)
{
    for (UINT type : {DRIVE_FIXED, DRIVE_REMOTE, DRIVE_NO_ROOT_DIR, DRIVE_UNKNOWN, DRIVE_RAMDISK}) {
        ScriptedVolume volume;
        volume.driveType = type;
        EXPECT_EQ(Eject(volume), 0);
        EXPECT_EQ(volume.lines, std::vector<std::string>{"Cannot eject.  Drive type is incorrect.\n"});
        EXPECT_TRUE(volume.devices.empty());
    }
}

TEST(EjectCard, CdDriveIsOpenedForReadingOnly)
{
    ScriptedVolume volume;
    volume.driveType = DRIVE_CDROM;
    EXPECT_EQ(Eject(volume), 1);
    EXPECT_EQ(volume.accesses, std::vector<DWORD>{GENERIC_READ});
}

TEST(EjectCard, FailedOpenShowsTheErrorAndGivesZero)
{
    ScriptedVolume volume;
    volume.openFails = true;
    EXPECT_EQ(Eject(volume), 0);
    // The 5 is what LastError answers above; the text also names the call that failed.
    EXPECT_EQ(volume.messages, std::vector<std::wstring>{L"Error 5: CreateFile\n"});
    EXPECT_TRUE(volume.requests.empty());
    // The open gave no handle, so there is nothing to close.
    EXPECT_EQ(volume.closes, 0);
}

TEST(EjectCard, LooksAtTheDriveWithTheDiskPromptsOffAndRestoresTheModeAfter)
{
    for (const bool openFails : {false, true}) {
        SCOPED_TRACE(openFails);
        DWORD before = 0;
        // Starts from a mode other than zero, so that putting the old mode back can be told from
        // merely clearing it.
        ASSERT_TRUE(SetThreadErrorMode(SEM_NOGPFAULTERRORBOX, &before));
        ScriptedVolume volume;
        volume.openFails = openFails;
        Eject(volume);
        const DWORD after = GetThreadErrorMode();
        // Put back before the first ASSERT, which would leave the test early and pass the changed
        // mode on to the tests that follow.
        SetThreadErrorMode(before, nullptr);

        ASSERT_EQ(volume.errorModes.size(), 2u); // drive type, then the open
        for (DWORD mode : volume.errorModes)
            EXPECT_EQ(mode, DWORD{SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX});
        EXPECT_EQ(after, DWORD{SEM_NOGPFAULTERRORBOX});
        EXPECT_EQ(volume.messages.size(), openFails ? 1u : 0u);
    }
}

TEST(EjectCard, MovesTheCurrentDirectoryOffTheCardBeforeTheLock)
{
    struct Case {
        const wchar_t* directory;
        bool moved;
    };
    const Case cases[] = {
        {L"E:\\", true},
        {L"e:\\ZENTARO_Parameter", true},
        {L"\\\\?\\E:\\ZENTARO_Parameter", true},
        {L"C:\\Users\\me\\Desktop", false},
        {L"F:\\E:", false},
        {L"\\\\server\\E$", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.directory)));
        ScriptedVolume volume;
        volume.currentDirectory = c.directory;
        EXPECT_EQ(Eject(volume), 1);
        EXPECT_EQ(volume.directoryChanges, c.moved ? std::vector<std::wstring>{L"C:\\Windows\\system32"}
                                                   : std::vector<std::wstring>{});
        EXPECT_EQ(volume.directoryAtLock, c.moved ? L"C:\\Windows\\system32" : c.directory);
        EXPECT_EQ(volume.lines, std::vector<std::string>{"Media in Drive E has been ejected safely.\n"});
    }
}

// Windows refuses the lock while the program's own file is open on the volume: one try, no
// ten seconds of retries, and a line that says why.
TEST(EjectCard, AProgramRunningFromTheCardTriesTheLockOnce)
{
    ScriptedVolume refused;
    refused.programPath = L"e:\\ZENTARO_Parameter\\ZENTARO_Settings.exe";
    refused.currentDirectory = L"E:\\ZENTARO_Parameter";
    // Far more refusals than the usual 20 tries, so the single request below comes from the
    // program's path and not from a lock that was granted.
    refused.lockRefusals = 1000;
    EXPECT_EQ(Eject(refused), 1);
    EXPECT_EQ(refused.requests, std::vector<DWORD>{FSCTL_LOCK_VOLUME});
    EXPECT_TRUE(refused.sleeps.empty());
    EXPECT_EQ(refused.directoryAtLock, L"C:\\Windows\\system32");
    EXPECT_EQ(refused.lines,
              std::vector<std::string>{"Drive E cannot be locked while the program runs from it.\n"});
    EXPECT_EQ(refused.closes, 1);

    // A system that grants it anyway gets the whole eject.
    ScriptedVolume granted;
    granted.programPath = refused.programPath;
    EXPECT_EQ(Eject(granted), 1);
    EXPECT_EQ(granted.requests, (std::vector<DWORD>{0x90018, 0x90020, 0x2D4804, 0x2D4808}));
    EXPECT_EQ(granted.lines, std::vector<std::string>{"Media in Drive E has been ejected safely.\n"});
}
