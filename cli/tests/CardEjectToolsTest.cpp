#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "CardEjectTools.h"
#include "ScriptedEjectSystem.h"

namespace {

const char kMounts[] =
    "/dev/nvme0n1p2 / ext4 rw 0 0\n"
    "/dev/sdb1 /media/me/CARD vfat rw,nosuid 0 0\n"
    "/dev/sdc1 /media/me/MY\\040CARD vfat rw 0 0\n"
    "tmpfs /media/me/RAM tmpfs rw 0 0\n"
    "/dev/loop0 /media/me/IMAGE ext4 rw 0 0\n";

} // namespace

TEST(CardEjectTools, MountTableGivesTheDeviceMountedExactlyThere)
{
    EXPECT_EQ(MountedDeviceAt(kMounts, "/media/me/CARD"), "/dev/sdb1");
    EXPECT_EQ(MountedDeviceAt(kMounts, "/media/me/MY CARD"), "/dev/sdc1");
    EXPECT_EQ(MountedDeviceAt(kMounts, "/media/me"), "");
    EXPECT_EQ(MountedDeviceAt(kMounts, "/media/me/CAR"), "");
    // A later mount over the same folder is the one in force.
    EXPECT_EQ(
        MountedDeviceAt(std::string(kMounts) + "/dev/sdd1 /media/me/CARD vfat rw 0 0\n", "/media/me/CARD"),
        "/dev/sdd1");
}

// The kernel writes space, tab, line feed and backslash of a mount point as octal escapes; a
// name that holds the text "\040" itself has its backslash escaped.
TEST(CardEjectTools, EscapedMountPointsFindTheirOwnDevice)
{
    const char kTable[] =
        "/dev/sdb1 /media/me/MY\\040CARD vfat rw 0 0\n"
        "/dev/sdc1 /media/me/MY\\134040CARD vfat rw 0 0\n"
        "/dev/sdd1 /media/me/a\\011b\\012c\\134d#e$(x);'f' vfat rw 0 0\n"
        "/dev/sde1 /media/me/trailing\\040 vfat rw 0 0\n";
    EXPECT_EQ(MountedDeviceAt(kTable, "/media/me/MY CARD"), "/dev/sdb1");
    EXPECT_EQ(MountedDeviceAt(kTable, "/media/me/MY\\040CARD"), "/dev/sdc1");
    EXPECT_EQ(MountedDeviceAt(kTable, "/media/me/a\tb\nc\\d#e$(x);'f'"), "/dev/sdd1");
    EXPECT_EQ(MountedDeviceAt(kTable, "/media/me/trailing "), "/dev/sde1");
    EXPECT_EQ(MountedDeviceAt(kTable, "/media/me/trailing"), "");
}

// A card whose folder name a shell would split or expand: found by its real path, and nothing
// of it reaches the eject tool but the device, as one argument.
TEST(CardEjectTools, CardRootWithOddCharactersEjectsItsOwnDevice)
{
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "zentaro eject test";
    const std::filesystem::path root = base / "MY CARD\t$(touch x);'a'\\040";
    std::filesystem::create_directories(root);
    std::string escaped;
    for (char c : std::filesystem::canonical(root).string()) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            escaped += octal;
        } else {
            escaped += c;
        }
    }
    ScriptedEjectSystem system;
    system.mountTable = "/dev/sdb1 " + escaped.substr(0, escaped.rfind('/')) + " vfat rw 0 0\n" +
                        "/dev/sdc1 " + escaped + " vfat rw 0 0\n";
    const EjectOutcome outcome = EjectCardAt(root.string() + "/", system);
    std::filesystem::remove_all(base);
    EXPECT_TRUE(outcome.safeToRemove) << outcome.message;
    ASSERT_EQ(system.runs.size(), 2u);
    EXPECT_EQ(system.runs[0], (std::vector<std::string>{kUdisksctlPath, "unmount", "-b", "/dev/sdc1"}));
    EXPECT_EQ(system.runs[1], (std::vector<std::string>{kUdisksctlPath, "power-off", "-b", "/dev/sdc1"}));
}

TEST(CardEjectTools, UdisksOutcomes)
{
    const std::vector<std::string> unmount{kUdisksctlPath, "unmount", "-b", "/dev/sdc1"};
    const std::vector<std::string> powerOff{kUdisksctlPath, "power-off", "-b", "/dev/sdc1"};
    struct Case {
        const char* name;
        const char* mountPoint;
        bool toolPresent;
        std::map<std::string, ToolResult> answers;
        bool safe;
        std::string message;
        std::vector<std::vector<std::string>> runs;
    };
    const Case cases[] = {
        {"both steps done",
         "/media/me/MY CARD",
         true,
         {},
         true,
         "/dev/sdc1 unmounted and its drive powered off; the card can be removed",
         {unmount, powerOff}},
        {"tool missing",
         "/media/me/MY CARD",
         false,
         {},
         false,
         "cannot eject: /usr/bin/udisksctl is missing (Debian package udisks2); unmount the card in your "
         "file manager",
         {}},
        {"not a mount point",
         "/media/me",
         true,
         {},
         false,
         "cannot eject: /media/me is not a mount point of its own",
         {}},
        {"not a block device",
         "/media/me/RAM",
         true,
         {},
         false,
         "cannot eject: /media/me/RAM is mounted from tmpfs, not from a card",
         {}},
        {"unmount refused",
         "/media/me/MY CARD",
         true,
         {{"unmount", {true, 1, "Error unmounting: target is busy\n"}}},
         false,
         "cannot eject: udisksctl did not unmount /dev/sdc1: Error unmounting: target is busy",
         {unmount}},
        {"unmount could not start",
         "/media/me/MY CARD",
         true,
         {{"unmount", {false, -1, ""}}},
         false,
         "cannot eject: /usr/bin/udisksctl could not be started",
         {unmount}},
        {"power-off refused",
         "/media/me/MY CARD",
         true,
         {{"power-off", {true, 1, ""}}},
         true,
         "/dev/sdc1 unmounted; the card can be removed safely (its drive was not powered off: exit status 1)",
         {unmount, powerOff}},
        {"power-off crashed after a warning",
         "/media/me/MY CARD",
         true,
         {{"power-off",
           {true, -1, "\n(udisksctl power-off:17102): GLib-GIO-CRITICAL **: assertion failed\n", 11}}},
         true,
         "/dev/sdc1 unmounted; the card can be removed safely (its drive was not powered off: the tool ended "
         "with signal 11)",
         {unmount, powerOff}},
        {"unmount answered after blank lines",
         "/media/me/MY CARD",
         true,
         {{"unmount", {true, 1, "\n\nError unmounting /dev/sdc1: target is busy\n"}}},
         false,
         "cannot eject: udisksctl did not unmount /dev/sdc1: Error unmounting /dev/sdc1: target is busy",
         {unmount}},
        {"a loop device has no drive to power off",
         "/media/me/IMAGE",
         true,
         {},
         true,
         "/dev/loop0 unmounted; the card can be removed (a loop device has no drive to power off)",
         {{kUdisksctlPath, "unmount", "-b", "/dev/loop0"}}},
    };
    for (const Case& c : cases) {
        ScriptedEjectSystem system;
        system.toolPresent = c.toolPresent;
        system.mountTable = kMounts;
        system.answers = c.answers;
        const EjectOutcome outcome = EjectWithUdisks(c.mountPoint, system);
        EXPECT_EQ(outcome.safeToRemove, c.safe) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(system.runs, c.runs) << c.name;
    }
}

TEST(CardEjectTools, DiskutilOutcomes)
{
    const std::vector<std::string> eject{kDiskutilPath, "eject", "/Volumes/CARD"};
    struct Case {
        bool toolPresent;
        ToolResult answer;
        bool safe;
        std::string message;
        std::size_t runs;
    };
    const Case cases[] = {
        {true,
         {true, 0, "Disk /Volumes/CARD ejected\n"},
         true,
         "/Volumes/CARD ejected; the card can be removed",
         1},
        {true,
         {true, 1, "Volume failed to eject\n"},
         false,
         "cannot eject: diskutil did not eject /Volumes/CARD: Volume failed to eject",
         1},
        {false, {}, false, "cannot eject: /usr/sbin/diskutil is missing", 0},
    };
    for (const Case& c : cases) {
        ScriptedEjectSystem system;
        system.toolPresent = c.toolPresent;
        system.answers["eject"] = c.answer;
        const EjectOutcome outcome = EjectWithDiskutil("/Volumes/CARD", system);
        EXPECT_EQ(outcome.safeToRemove, c.safe) << c.message;
        EXPECT_EQ(outcome.message, c.message);
        ASSERT_EQ(system.runs.size(), c.runs) << c.message;
        if (c.runs) {
            EXPECT_EQ(system.runs[0], eject);
        }
    }
}

TEST(CardEjectTools, SystemRunsProgramsWithoutAShellAndCollectsTheirOutput)
{
    EjectSystem& system = SystemEjectSystem();
    const ToolResult shell = system.Run("/bin/sh", {"-c", "echo to out; echo to err >&2; exit 3"});
    EXPECT_TRUE(shell.ran);
    EXPECT_EQ(shell.exitCode, 3);
    EXPECT_EQ(shell.output, "to out\nto err\n");
    EXPECT_EQ(shell.signal, 0);
    const ToolResult crashed = system.Run("/bin/sh", {"-c", "kill -SEGV $$"});
    EXPECT_TRUE(crashed.ran);
    EXPECT_EQ(crashed.signal, 11);
    // The argument reaches the program as one word: no shell splits or expands it.
    const ToolResult echo = system.Run("/bin/echo", {"a b; $HOME *"});
    EXPECT_EQ(echo.output, "a b; $HOME *\n");
    EXPECT_FALSE(system.Run("/nonexistent/udisksctl", {"unmount"}).ran);
    EXPECT_FALSE(system.IsExecutable("/nonexistent/udisksctl"));
    EXPECT_TRUE(system.IsExecutable("/bin/sh"));
}
