/*
 * Checks how a mount point is traced to its block device, when that device may be ejected, and
 * what the answers of the eject tools turn into for the user. Most tests fill a
 * ScriptedEjectSystem with a mount table, block devices and canned tool answers, call an eject
 * function on it, then compare the outcome and the command lines gathered in runs. The script has
 * to be complete before the call, and each table case takes a fresh system so that runs holds that
 * case's commands alone. The last test leaves the script aside and starts real programs through
 * SystemEjectSystem.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "CardEjectTools.h"
#include "ScriptedEjectSystem.h"

namespace {

// Lines in the layout of /proc/self/mountinfo: the third field is the device number, the fourth
// the folder of the file system that is mounted, the fifth the mount point, and after the lone
// dash come the file system type and the source. The source is only a text: FAKE names /dev/sdb1
// under the number 0:50, and LABEL gives another name to 8:17, the number of CARD.
const char kMounts[] =
    "20 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
    "30 20 8:17 / /media/me/CARD rw,nosuid shared:5 - vfat /dev/sdb1 rw\n"
    "31 20 8:33 / /media/me/MY\\040CARD rw - vfat /dev/sdc1 rw\n"
    "32 20 0:40 / /media/me/RAM rw - tmpfs tmpfs rw\n"
    "33 20 7:0 / /media/me/IMAGE rw - ext4 /dev/loop0 rw\n"
    "34 20 259:2 /home/me/MY\\040CARD /media/me/BOUND rw shared:1 - ext4 /dev/nvme0n1p2 rw\n"
    "35 20 254:0 / /mnt/data rw - ext4 /dev/vda rw\n"
    "36 20 8:1 / /media/me/SDA1 rw - vfat /dev/sda1 rw\n"
    "37 20 7:1 / /media/me/LOOP1 rw - vfat /dev/loop1 rw\n"
    "38 20 7:10 / /media/me/LOOP10 rw - vfat /dev/loop10 rw\n"
    "39 20 179:1 / /media/me/SD rw - vfat /dev/mmcblk0p1 rw\n"
    "40 20 0:50 / /media/me/FAKE rw - fuse.faker /dev/sdb1 rw\n"
    "41 20 8:17 / /media/me/LABEL rw - vfat /dev/disk/by-label/CARD rw\n";

// The machine of kMounts as /sys/dev/block shows it: numbers that are prefixes of each other
// (8:1 and 8:17, 7:1 and 7:10, 179:0 and 179:1) stand for devices of different kinds.
ScriptedEjectSystem Machine()
{
    ScriptedEjectSystem system;
    system.SetMountInfo(kMounts);
    // The last flag says whether the kernel counts the drive removable. With false, a partition is
    // ejected only after 'udisksctl info' has been asked, as the SDA1 and SD cases show. The
    // number 0:50 gets no device here, and the FAKE case relies on that.
    system.AddPartition("259:2", "nvme0n1p2", false);
    system.AddPartition("8:1", "sda1", false);
    system.AddPartition("8:17", "sdb1", true);
    system.AddPartition("8:33", "sdc1", true);
    system.AddDisk("254:0", "vda", false);
    // The fourth argument is what stands behind the loop device. An image file makes it a card
    // image that may be ejected, while /dev/vda behind loop1 makes it a disk, which is refused.
    system.AddDisk("7:0", "loop0", false, "/home/me/card.img");
    system.AddDisk("7:1", "loop1", false, "/dev/vda");
    // The blank and the brackets in this path must not keep the image from being accepted.
    system.AddDisk("7:10", "loop10", false, "/home/me/card (copy).img");
    system.AddPartition("179:1", "mmcblk0p1", false);
    return system;
}

} // namespace

// MountAt works on the text of the table alone, so no system is needed. It has to match the whole
// mount point after decoding it.
TEST(CardEjectTools, MountTableGivesTheMountExactlyThere)
{
    EXPECT_EQ(MountAt(kMounts, "/media/me/CARD").source, "/dev/sdb1");
    EXPECT_EQ(MountAt(kMounts, "/media/me/CARD").deviceNumber, "8:17");
    EXPECT_EQ(MountAt(kMounts, "/media/me/MY CARD").source, "/dev/sdc1");
    // The root field is escaped like the mount point and has to be decoded too, since the refusal
    // of a bound folder prints it.
    EXPECT_EQ(MountAt(kMounts, "/media/me/BOUND").root, "/home/me/MY CARD");
    // Neither a parent folder of mount points nor the first letters of one counts as a mount.
    EXPECT_FALSE(MountAt(kMounts, "/media/me").found);
    EXPECT_FALSE(MountAt(kMounts, "/media/me/CAR").found);
    // A later mount over the same folder is the one in force.
    const MountEntry later = MountAt(
        std::string(kMounts) + "50 30 8:49 / /media/me/CARD rw - vfat /dev/sdd1 rw\n", "/media/me/CARD");
    EXPECT_EQ(later.source, "/dev/sdd1");
    EXPECT_EQ(later.deviceNumber, "8:49");
}

// The kernel writes space, tab, line feed and backslash of a mount point as octal escapes; a
// name that holds the text "\040" itself has its backslash escaped.
TEST(CardEjectTools, EscapedMountPointsFindTheirOwnDevice)
{
    // Escapes must be decoded in a single pass. In the second line \134 gives a backslash and the
    // digits 040 after it stay text; a second pass would turn them into a space and confuse this
    // card with the first.
    const char kTable[] =
        "30 20 8:17 / /media/me/MY\\040CARD rw - vfat /dev/sdb1 rw\n"
        "31 20 8:33 / /media/me/MY\\134040CARD rw - vfat /dev/sdc1 rw\n"
        "32 20 8:49 / /media/me/a\\011b\\012c\\134d#e$(x);'f' rw - vfat /dev/sdd1 rw\n"
        "33 20 8:65 / /media/me/trailing\\040 rw master:3 - vfat /dev/sde1 rw\n"
        "34 20 8:81 / /media/me/-\\040- rw - vfat /dev/sdf1 rw\n";
    EXPECT_EQ(MountAt(kTable, "/media/me/MY CARD").source, "/dev/sdb1");
    EXPECT_EQ(MountAt(kTable, "/media/me/MY\\040CARD").source, "/dev/sdc1");
    // Here \011 is the tab, \012 the line feed and \134 the backslash; the other odd characters
    // stand in the table as they are.
    EXPECT_EQ(MountAt(kTable, "/media/me/a\tb\nc\\d#e$(x);'f'").source, "/dev/sdd1");
    EXPECT_EQ(MountAt(kTable, "/media/me/trailing ").source, "/dev/sde1");
    // The blank at the end belongs to the name, so a lookup without it finds nothing.
    EXPECT_FALSE(MountAt(kTable, "/media/me/trailing").found);
    // A mount point holding " - " is no end of the optional fields.
    EXPECT_EQ(MountAt(kTable, "/media/me/- -").source, "/dev/sdf1");
}

// A card whose folder name a shell would split or expand: found by its real path, and nothing
// of it reaches the eject tool but the device, as one argument.
TEST(CardEjectTools, CardRootWithOddCharactersEjectsItsOwnDevice)
{
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "zentaro eject test";
    // The name ends in a real backslash followed by 040, which looks like an escape but is not
    // one.
    const std::filesystem::path root = base / "MY CARD\t$(touch x);'a'\\040";
    std::filesystem::create_directories(root);
    std::string escaped;
    // The table has to carry the resolved path, as the kernel's does, because the temporary folder
    // may itself be reached through a link.
    for (char c : std::filesystem::canonical(root).string()) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            // Room for the backslash, three digits and the closing null. The zero padding matters:
            // a space is 40 in octal and has to be written as \040.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            escaped += octal;
        } else {
            escaped += c;
        }
    }
    ScriptedEjectSystem system;
    // The folder above the card is a mount as well, from sdb1. Settling for the parent's entry
    // would therefore eject the wrong device, and the commands checked below would show it.
    system.SetMountInfo("30 20 8:17 / " + escaped.substr(0, escaped.rfind('/')) +
                        " rw - vfat /dev/sdb1 rw\n" + "31 20 8:33 / " + escaped +
                        " rw - vfat /dev/sdc1 rw\n");
    system.AddPartition("8:17", "sdb1", true);
    system.AddPartition("8:33", "sdc1", true);
    // The slash at the end is not in the table; the lookup has to succeed in spite of it.
    const EjectOutcome outcome = EjectCardAt(root.string() + "/", system);
    // Removed before the checks, because a failed ASSERT leaves the test at once and would leave
    // the folder behind.
    std::filesystem::remove_all(base);
    EXPECT_TRUE(outcome.safeToRemove) << outcome.message;
    // An ASSERT, since the next lines index runs and need both entries to exist.
    ASSERT_EQ(system.runs.size(), 2u);
    EXPECT_EQ(system.runs[0], (std::vector<std::string>{kUdisksctlPath, "unmount", "-b", "/dev/sdc1"}));
    EXPECT_EQ(system.runs[1], (std::vector<std::string>{kUdisksctlPath, "power-off", "-b", "/dev/sdc1"}));
}

// Only a card is unmounted: a drive the kernel or udisks counts removable, or a loop device of
// an image file. The system's disk, a folder of it bound as a mount point, a loop device of a
// disk and a file system that only names a device are refused before anything is run but
// udisks' question.
TEST(CardEjectTools, OnlyRemovableDrivesAndCardImagesAreEjected)
{
    // A cut-down answer of 'udisksctl info' holding the HintSystem line. It counts only for drives
    // the kernel does not call removable: CARD is ejected although this answer says true.
    const std::string udisksSaysSystem = "  org.freedesktop.UDisks2.Block:\n    HintSystem:       true\n";
    const std::string udisksSaysNotSystem = "  org.freedesktop.UDisks2.Block:\n    HintSystem:       false\n";
    auto unmount = [](const std::string& device) {
        return std::vector<std::string>{kUdisksctlPath, "unmount", "-b", device};
    };
    auto powerOff = [](const std::string& device) {
        return std::vector<std::string>{kUdisksctlPath, "power-off", "-b", device};
    };
    auto info = [](const std::string& device) {
        return std::vector<std::string>{kUdisksctlPath, "info", "-b", device};
    };
    const std::string fixed = "it is a fixed disk (neither the kernel nor udisks counts it removable)";
    // One mount point with the answer of udisks, and the outcome and exact command lines expected
    // from them.
    struct Case {
        const char* mountPoint;
        std::string udisksInfo; // what 'udisksctl info' answers
        bool safe;
        std::string message;
        std::vector<std::vector<std::string>> runs;
    };
    // The runs show where each decision falls. An empty list means the table or the device entry
    // was enough to refuse; a list with info alone means udisks was asked and did not clear the
    // drive. A removable drive goes straight to unmount and then power-off, and a loop device
    // stops after unmount.
    const Case cases[] = {
        {"/media/me/BOUND",
         udisksSaysNotSystem,
         false,
         "cannot eject: /media/me/BOUND is the folder /home/me/MY CARD of /dev/nvme0n1p2 bound there, not a "
         "card's own mount",
         {}},
        {"/",
         udisksSaysSystem,
         false,
         "cannot eject: / is mounted from /dev/nvme0n1p2: " + fixed,
         {info("/dev/nvme0n1p2")}},
        {"/mnt/data",
         udisksSaysSystem,
         false,
         "cannot eject: /mnt/data is mounted from /dev/vda: " + fixed,
         {info("/dev/vda")}},
        {"/mnt/data",
         "",
         false,
         "cannot eject: /mnt/data is mounted from /dev/vda: " + fixed,
         {info("/dev/vda")}},
        // sda1 (8:1) is fixed although sdb1 (8:17) beside it is removable.
        {"/media/me/SDA1",
         udisksSaysSystem,
         false,
         "cannot eject: /media/me/SDA1 is mounted from /dev/sda1: " + fixed,
         {info("/dev/sda1")}},
        {"/media/me/LOOP1",
         udisksSaysNotSystem,
         false,
         "cannot eject: /media/me/LOOP1 is mounted from /dev/loop1: it is a loop device of /dev/vda, not of "
         "a card "
         "image",
         {}},
        {"/media/me/FAKE",
         udisksSaysNotSystem,
         false,
         "cannot eject: /media/me/FAKE is mounted from /dev/sdb1: the system shows no block device 0:50",
         {}},
        {"/media/me/LOOP10",
         udisksSaysSystem,
         true,
         "/dev/loop10 unmounted; the card can be removed (a loop device has no drive to power off)",
         {unmount("/dev/loop10")}},
        {"/media/me/CARD",
         udisksSaysSystem,
         true,
         "/dev/sdb1 unmounted and its drive powered off; the card can be removed",
         {unmount("/dev/sdb1"), powerOff("/dev/sdb1")}},
        // The device of that number is unmounted, whatever name the mount was given.
        {"/media/me/LABEL",
         udisksSaysSystem,
         true,
         "/dev/sdb1 unmounted and its drive powered off; the card can be removed",
         {unmount("/dev/sdb1"), powerOff("/dev/sdb1")}},
        // A built-in SD slot: not removable to the kernel, no system disk to udisks.
        {"/media/me/SD",
         udisksSaysNotSystem,
         true,
         "/dev/mmcblk0p1 unmounted and its drive powered off; the card can be removed",
         {info("/dev/mmcblk0p1"), unmount("/dev/mmcblk0p1"), powerOff("/dev/mmcblk0p1")}},
    };
    for (const Case& c : cases) {
        // The inner brackets build a std::string first; adding the two C strings directly would
        // not compile.
        SCOPED_TRACE(c.mountPoint + (" " + c.udisksInfo));
        ScriptedEjectSystem system = Machine();
        // An empty text stands for a failed question, with exit status 1. The second /mnt/data
        // case uses it: without an answer the disk still counts as fixed and is refused.
        system.answers["info"] = {true, c.udisksInfo.empty() ? 1 : 0, c.udisksInfo};
        const EjectOutcome outcome = EjectWithUdisks(c.mountPoint, system);
        EXPECT_EQ(outcome.safeToRemove, c.safe);
        EXPECT_EQ(outcome.message, c.message);
        // The whole list is compared, so an extra command or another order fails as well.
        EXPECT_EQ(system.runs, c.runs);
    }
    // No mount table was set, which stands for a mountinfo file that cannot be read; the refusal
    // comes before any tool is run.
    ScriptedEjectSystem noKernelFiles;
    EXPECT_EQ(EjectWithUdisks("/media/me/CARD", noKernelFiles).message,
              "cannot eject: /proc/self/mountinfo cannot be read");
    EXPECT_TRUE(noKernelFiles.runs.empty());
}

// Follows the two steps, unmount then power-off, through their failures. Unmount decides whether
// the card may be taken out: if it fails, power-off is not tried, while a failed power-off only
// adds its reason to the message.
TEST(CardEjectTools, UdisksOutcomes)
{
    const std::vector<std::string> unmount{kUdisksctlPath, "unmount", "-b", "/dev/sdc1"};
    const std::vector<std::string> powerOff{kUdisksctlPath, "power-off", "-b", "/dev/sdc1"};
    struct Case {
        const char* name;
        const char* mountPoint;
        bool toolPresent;
        // Keyed by the subcommand. A command without an entry succeeds, so an empty map means that
        // both steps go well.
        std::map<std::string, ToolResult> answers;
        bool safe;
        std::string message;
        std::vector<std::vector<std::string>> runs;
    };
    // The reason in a message is the tool's first line that is not blank, or the exit status if it
    // printed nothing. A tool ended by a signal is reported by the signal's number, even if it
    // printed a warning first.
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
        ScriptedEjectSystem system = Machine();
        // Replaces the path check's result: with false, nothing may be started at all.
        system.toolPresent = c.toolPresent;
        system.answers = c.answers;
        const EjectOutcome outcome = EjectWithUdisks(c.mountPoint, system);
        EXPECT_EQ(outcome.safeToRemove, c.safe) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(system.runs, c.runs) << c.name;
    }
}

// Unlike udisksctl, diskutil is given the mount point itself, and its single eject command
// replaces unmount and power-off. No mount table is scripted because the outcome does not depend
// on one.
TEST(CardEjectTools, DiskutilOutcomes)
{
    const std::vector<std::string> eject{kDiskutilPath, "eject", "/Volumes/CARD"};
    struct Case {
        bool toolPresent;
        ToolResult answer;
        bool safe;
        std::string message;
        // How many commands are expected: one, or none when the tool is missing.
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
        // With no runs there is no first entry to compare.
        if (c.runs) {
            EXPECT_EQ(system.runs[0], eject);
        }
    }
}

// Uses the real system object, so it needs /bin/sh and /bin/echo on the machine that runs it.
TEST(CardEjectTools, SystemRunsProgramsWithoutAShellAndCollectsTheirOutput)
{
    EjectSystem& system = SystemEjectSystem();
    // Both output streams have to end up in one text, in the order written, and the exit status
    // must come through unchanged.
    const ToolResult shell = system.Run("/bin/sh", {"-c", "echo to out; echo to err >&2; exit 3"});
    EXPECT_TRUE(shell.ran);
    EXPECT_EQ(shell.exitCode, 3);
    EXPECT_EQ(shell.output, "to out\nto err\n");
    EXPECT_EQ(shell.signal, 0);
    // The shell sends the signal to itself, as $$ is its own process number. A program that was
    // started and then killed still counts as run; the signal field, 11 for SEGV, tells the crash
    // apart.
    const ToolResult crashed = system.Run("/bin/sh", {"-c", "kill -SEGV $$"});
    EXPECT_TRUE(crashed.ran);
    EXPECT_EQ(crashed.signal, 11);
    // The argument reaches the program as one word: no shell splits or expands it.
    const ToolResult echo = system.Run("/bin/echo", {"a b; $HOME *"});
    EXPECT_EQ(echo.output, "a b; $HOME *\n");
    // A program that cannot be started is told by ran being false, not by an exit status.
    EXPECT_FALSE(system.Run("/nonexistent/udisksctl", {"unmount"}).ran);
    EXPECT_FALSE(system.IsExecutable("/nonexistent/udisksctl"));
    EXPECT_TRUE(system.IsExecutable("/bin/sh"));
}
