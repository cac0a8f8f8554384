#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <string>
#include <vector>

#include "CardEject.h"

namespace {

const wchar_t kVolumeFormat[] = L"\\\\.\\%c:";
const wchar_t kRootFormat[] = L"%c:\\";
HANDLE const kVolume = reinterpret_cast<HANDLE>(0x1234);

// Scripted answers of the drive: how often each request is refused before it is granted.
class ScriptedVolume : public VolumeControl {
public:
    UINT driveType = DRIVE_REMOVABLE;
    bool openFails = false;
    int lockRefusals = 0;
    bool dismountRefused = false, removalRefused = false, ejectRefused = false;
    bool closeFails = false;

    std::vector<std::wstring> roots, devices;
    std::vector<DWORD> accesses, requests;
    std::vector<std::wstring> messages;
    std::vector<std::string> lines;
    std::vector<DWORD> sleeps;
    int closes = 0;
    BOOLEAN preventFlag = 99;

    UINT DriveType(const std::wstring& root) override
    {
        roots.push_back(root);
        return driveType;
    }
    HANDLE OpenVolume(const std::wstring& device, DWORD access) override
    {
        devices.push_back(device);
        accesses.push_back(access);
        return openFails ? INVALID_HANDLE_VALUE : kVolume;
    }
    bool Request(HANDLE volume, DWORD code, void* input, DWORD size) override
    {
        EXPECT_EQ(volume, kVolume);
        requests.push_back(code);
        switch (code) {
        case FSCTL_LOCK_VOLUME: return lockRefusals-- <= 0;
        case FSCTL_DISMOUNT_VOLUME: return !dismountRefused;
        case IOCTL_STORAGE_MEDIA_REMOVAL:
            EXPECT_EQ(size, 1u);
            preventFlag = static_cast<PREVENT_MEDIA_REMOVAL*>(input)->PreventMediaRemoval;
            return !removalRefused;
        case IOCTL_STORAGE_EJECT_MEDIA: return !ejectRefused;
        }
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
    void Sleep(DWORD ms) override { sleeps.push_back(ms); }
    void Print(const std::string& line) override { lines.push_back(line); }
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
    EXPECT_EQ(volume.messages, std::vector<std::wstring>{L"Error 5: CreateFile\n"});
    EXPECT_TRUE(volume.requests.empty());
    EXPECT_EQ(volume.closes, 0);
}
