#pragma once
// Ejecting a card mounted on Linux (udisks) or macOS (diskutil) through the platform's tools.
#include <string>

#include "EjectSystem.h"

struct EjectOutcome {
    bool safeToRemove = false; // the card's file system is no longer mounted
    std::string message;
};

constexpr char kUdisksctlPath[] = "/usr/bin/udisksctl";
constexpr char kDiskutilPath[] = "/usr/sbin/diskutil";

// The device mounted at exactly this mount point (the last such line of the table), or "".
std::string MountedDeviceAt(const std::string& mountTable, const std::string& mountPoint);

// Unmounts the card's block device and powers its drive off.
EjectOutcome EjectWithUdisks(const std::string& mountPoint, EjectSystem& system);
EjectOutcome EjectWithDiskutil(const std::string& mountPoint, EjectSystem& system);

// The card root resolved to its mount point, then the tools of the platform this was built for.
EjectOutcome EjectCardAt(const std::string& cardRoot, EjectSystem& system);
