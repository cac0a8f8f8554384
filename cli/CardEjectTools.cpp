#include "CardEjectTools.h"

#include <filesystem>
#include <sstream>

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
    const std::size_t first = text.find_first_not_of(" \n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// A crashed tool's output is the run-time library's complaint, not a reason a user can act on.
std::string Said(const ToolResult& result)
{
    if (result.signal != 0) return "the tool ended with signal " + std::to_string(result.signal);
    const std::string output = Trimmed(result.output);
    return output.empty() ? "exit status " + std::to_string(result.exitCode) : output;
}

} // namespace

std::string MountedDeviceAt(const std::string& mountTable, const std::string& mountPoint)
{
    std::istringstream lines(mountTable);
    std::string line, device;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, target;
        if (fields >> source >> target && Unescaped(target) == mountPoint) device = Unescaped(source);
    }
    return device;
}

EjectOutcome EjectWithUdisks(const std::string& mountPoint, EjectSystem& system)
{
    const std::string device = MountedDeviceAt(system.MountTable(), mountPoint);
    if (device.empty()) return {false, "cannot eject: " + mountPoint + " is not a mount point of its own"};
    if (device.rfind("/dev/", 0) != 0)
        return {false, "cannot eject: " + mountPoint + " is mounted from " + device + ", not from a card"};
    if (!system.IsExecutable(kUdisksctlPath))
        return {false, std::string("cannot eject: ") + kUdisksctlPath +
                           " is missing (Debian package udisks2); unmount the card in your file manager"};

    const ToolResult unmount = system.Run(kUdisksctlPath, {"unmount", "-b", device});
    if (!unmount.ran)
        return {false, std::string("cannot eject: ") + kUdisksctlPath + " could not be started"};
    if (unmount.exitCode != 0)
        return {false, "cannot eject: udisksctl did not unmount " + device + ": " + Said(unmount)};

    // A loop device stands for an image file; it has no drive, and udisksctl crashes when asked
    // to power one off.
    if (device.rfind("/dev/loop", 0) == 0)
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
