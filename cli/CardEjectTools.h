#pragma once
// Ejecting a card mounted on Linux (udisks) or macOS (diskutil) through the platform's tools.
// Only a card is ejected: a removable drive, or a loop device of a card image; a fixed disk
// (the system's own, a folder of it bound somewhere) is refused.
#include <string>

#include "EjectSystem.h"

struct EjectOutcome {
    bool safeToRemove = false; // the card's file system is no longer mounted
    std::string message;
};

constexpr char kUdisksctlPath[] = "/usr/bin/udisksctl";
constexpr char kDiskutilPath[] = "/usr/sbin/diskutil";
constexpr char kMountInfoPath[] = "/proc/self/mountinfo";

// One line of /proc/self/mountinfo, its escapes undone.
struct MountEntry {
    bool found = false;
    std::string deviceNumber; // "8:17"
    std::string root;         // the folder of the file system mounted there; "/" for all of it
    std::string source;       // "/dev/sdb1", "tmpfs"
};

// The mount at exactly this mount point (the last such line of the table, the one in force).
MountEntry MountAt(const std::string& mountInfo, const std::string& mountPoint);

// What the kernel (and udisks, where the kernel does not say) tells of a block device.
struct BlockDevice {
    enum Kind { kRemovable, kImageLoop, kFixed, kUnknown } kind = kUnknown;
    std::string path; // "/dev/sdb1", the device with that number
    std::string why;  // for a device that is not a card's
};
BlockDevice InspectBlockDevice(const std::string& deviceNumber, EjectSystem& system);

// Unmounts the card's block device and powers its drive off.
EjectOutcome EjectWithUdisks(const std::string& mountPoint, EjectSystem& system);
EjectOutcome EjectWithDiskutil(const std::string& mountPoint, EjectSystem& system);

// The card root resolved to its mount point, then the tools of the platform this was built for.
EjectOutcome EjectCardAt(const std::string& cardRoot, EjectSystem& system);
