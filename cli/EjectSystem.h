#pragma once
// What ejecting a card needs from the operating system, behind one seam so tests can play
// its answers: the kernel's facts about mounts and block devices, and the platform's eject
// tools, run without a shell.
#include <string>
#include <vector>

struct ToolResult {
    bool ran = false;   // the program could be started
    int exitCode = -1;  // its exit status when it ran and ended normally
    std::string output; // what it wrote to standard output and standard error
    int signal = 0;     // the signal that ended it, 0 when it exited
};

class EjectSystem {
public:
    virtual ~EjectSystem() = default;
    virtual bool IsExecutable(const std::string& path) const = 0;
    // Runs the program at an absolute path with these arguments; no shell, no PATH search.
    virtual ToolResult Run(const std::string& path, const std::vector<std::string>& arguments) = 0;
    // The text of one of the kernel's files (/proc/self/mountinfo, a block device's attribute
    // under /sys/dev/block); false where it cannot be read, as where there is no /proc or /sys.
    virtual bool ReadKernelFile(const std::string& path, std::string& text) const = 0;
};

EjectSystem& SystemEjectSystem();
