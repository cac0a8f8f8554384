#include "CardEjectTools.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// The mount table writes space, tab, line feed and backslash as three octal digits.
std::string Unescaped(const std::string& field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                text += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// A crashed tool's output is the run-time library's complaint, not a reason a user can act on.
std::string Said(const ToolResult& result)
{
    if (result.signal != 0) return "the tool ended with signal " + std::to_string(result.signal);
    const std::string output = Trimmed(result.output);
    return output.empty() ? "exit status " + std::to_string(result.exitCode) : output;
}

} // namespace

MountEntry MountAt(const std::string& mountInfo, const std::string& mountPoint)
{
    // "36 35 98:0 /root /mount/point rw,noatime master:1 - ext4 /dev/sdb1 rw": the optional
    // fields end at a lone "-", then come the file system type and the source.
    MountEntry entry;
    std::istringstream lines(mountInfo);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string field; words >> field;) fields.push_back(field);
        if (fields.size() < 10 || Unescaped(fields[4]) != mountPoint) continue;
        std::size_t dash = 6;
        while (dash < fields.size() && fields[dash] != "-") ++dash;
        if (dash + 2 >= fields.size()) continue;
        entry = {true, fields[2], Unescaped(fields[3]), Unescaped(fields[dash + 2])};
    }
    return entry;
}

BlockDevice InspectBlockDevice(const std::string& deviceNumber, EjectSystem& system)
{
    // By number, as the mount table names it: no name of another device can be taken for it.
    const std::string device = "/sys/dev/block/" + deviceNumber;
    BlockDevice block;
    std::string uevent, text;
    if (!system.ReadKernelFile(device + "/uevent", uevent)) {
        block.why = "the system shows no block device " + deviceNumber;
        return block;
    }
    std::istringstream lines(uevent);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("DEVNAME=", 0) == 0) block.path = "/dev/" + line.substr(8);
    if (block.path == "/dev/") block.path.clear();
    if (block.path.empty()) {
        block.why = "the system names no device " + deviceNumber;
        return block;
    }
    // A partition's attributes of its drive are those of the folder above it.
    const std::string disk = system.ReadKernelFile(device + "/partition", text) ? device + "/.." : device;

    std::string backing;
    if (system.ReadKernelFile(disk + "/loop/backing_file", backing) && !Trimmed(backing).empty()) {
        backing = Trimmed(backing);
        block.kind = backing.rfind("/dev/", 0) == 0 ? BlockDevice::kFixed : BlockDevice::kImageLoop;
        block.why = "it is a loop device of " + backing + ", not of a card image";
        return block;
    }
    if (system.ReadKernelFile(disk + "/removable", text) && Trimmed(text) == "1") {
        block.kind = BlockDevice::kRemovable;
        return block;
    }
    // Card readers built in (an SD slot on mmc) are not removable to the kernel; udisks counts
    // every drive on a local bus a user plugs into (USB, SD) as no system disk.
    if (system.IsExecutable(kUdisksctlPath)) {
        const ToolResult info = system.Run(kUdisksctlPath, {"info", "-b", block.path});
        std::istringstream infoLines(info.ran && info.exitCode == 0 ? info.output : "");
        for (std::string line; std::getline(infoLines, line);) {
            line = Trimmed(line);
            if (line.rfind("HintSystem:", 0) != 0) continue;
            if (Trimmed(line.substr(11)) == "false") {
                block.kind = BlockDevice::kRemovable;
                return block;
            }
            break;
        }
    }
    block.kind = BlockDevice::kFixed;
    block.why = "it is a fixed disk (neither the kernel nor udisks counts it removable)";
    return block;
}

EjectOutcome EjectWithUdisks(const std::string& mountPoint, EjectSystem& system)
{
    std::string mountInfo;
    if (!system.ReadKernelFile(kMountInfoPath, mountInfo))
        return {false, std::string("cannot eject: ") + kMountInfoPath + " cannot be read"};
    const MountEntry mount = MountAt(mountInfo, mountPoint);
    if (!mount.found) return {false, "cannot eject: " + mountPoint + " is not a mount point of its own"};
    if (mount.source.rfind("/dev/", 0) != 0)
        return {false,
                "cannot eject: " + mountPoint + " is mounted from " + mount.source + ", not from a card"};
    // A bind mount shows a folder of another mount: unmounting its device would take that away.
    if (mount.root != "/")
        return {false, "cannot eject: " + mountPoint + " is the folder " + mount.root + " of " +
                           mount.source + " bound there, not a card's own mount"};
    if (!system.IsExecutable(kUdisksctlPath))
        return {false, std::string("cannot eject: ") + kUdisksctlPath +
                           " is missing (Debian package udisks2); unmount the card in your file manager"};
    const BlockDevice block = InspectBlockDevice(mount.deviceNumber, system);
    if (block.kind != BlockDevice::kRemovable && block.kind != BlockDevice::kImageLoop)
        return {false, "cannot eject: " + mountPoint + " is mounted from " +
                           (block.path.empty() ? mount.source : block.path) + ": " + block.why};
    const std::string& device = block.path;

    const ToolResult unmount = system.Run(kUdisksctlPath, {"unmount", "-b", device});
    if (!unmount.ran)
        return {false, std::string("cannot eject: ") + kUdisksctlPath + " could not be started"};
    if (unmount.exitCode != 0)
        return {false, "cannot eject: udisksctl did not unmount " + device + ": " + Said(unmount)};

    // A loop device stands for an image file; it has no drive, and udisksctl crashes when asked
    // to power one off.
    if (block.kind == BlockDevice::kImageLoop)
        return {true,
                device + " unmounted; the card can be removed (a loop device has no drive to power off)"};
    const ToolResult powerOff = system.Run(kUdisksctlPath, {"power-off", "-b", device});
    if (!powerOff.ran || powerOff.exitCode != 0)
        return {true, device + " unmounted; the card can be removed safely (its drive was not powered off: " +
                          (powerOff.ran ? Said(powerOff) : "udisksctl could not be started") + ")"};
    return {true, device + " unmounted and its drive powered off; the card can be removed"};
}

EjectOutcome EjectWithDiskutil(const std::string& mountPoint, EjectSystem& system)
{
    if (!system.IsExecutable(kDiskutilPath))
        return {false, std::string("cannot eject: ") + kDiskutilPath + " is missing"};
    const ToolResult eject = system.Run(kDiskutilPath, {"eject", mountPoint});
    if (!eject.ran) return {false, std::string("cannot eject: ") + kDiskutilPath + " could not be started"};
    if (eject.exitCode != 0)
        return {false, "cannot eject: diskutil did not eject " + mountPoint + ": " + Said(eject)};
    return {true, mountPoint + " ejected; the card can be removed"};
}

EjectOutcome EjectCardAt(const std::string& cardRoot, EjectSystem& system)
{
    std::error_code error;
    const std::string mountPoint = std::filesystem::canonical(cardRoot, error).string();
    if (error) return {false, "cannot eject: " + cardRoot + ": " + error.message()};
#ifdef __APPLE__
    return EjectWithDiskutil(mountPoint, system);
#else
    return EjectWithUdisks(mountPoint, system);
#endif
}
