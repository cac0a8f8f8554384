/*
 * Backs the EjectSystem calls with in-memory maps, so no process starts and no real file is read.
 * A test fills the maps directly or through the helpers, lets the code under test make its calls,
 * then inspects the recorded runs. Lookups match the whole string, so a path that was not set up
 * reads as a missing file.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "EjectSystem.h"

// Plays the tools' answers and the kernel's files, and records what was run.
class ScriptedEjectSystem : public EjectSystem {
public:
    bool toolPresent = true;
    std::map<std::string, std::string> kernelFiles; // by path
    // Runs that differ only in tool path or later arguments share one answer.
    std::map<std::string, ToolResult> answers;      // by first argument
    std::vector<std::vector<std::string>> runs;

    void SetMountInfo(const std::string& text) { kernelFiles["/proc/self/mountinfo"] = text; }
    // A whole disk as /sys/dev/block shows it; a loop device with the file it stands for.
    void AddDisk(const std::string& number, const std::string& name, bool removable,
                 const std::string& backingFile = "")
    {
        AddDevice("/sys/dev/block/" + number, name, removable, backingFile);
    }
    // A partition: its drive's attributes are those of the folder above it.
    void AddPartition(const std::string& number, const std::string& name, bool diskRemovable,
                      const std::string& diskBackingFile = "")
    {
        const std::string device = "/sys/dev/block/" + number;
        kernelFiles[device + "/uevent"] = "MAJOR=x\nDEVNAME=" + name + "\nDEVTYPE=partition\n";
        kernelFiles[device + "/partition"] = "1\n";
        // The map does not resolve "..", so "8:1" is stored as "/sys/dev/block/8:1/../removable"
        // and must be read by that spelling; an AddDisk entry for the drive does not supply it.
        kernelFiles[device + "/../removable"] = removable(diskRemovable);
        if (!diskBackingFile.empty()) kernelFiles[device + "/../loop/backing_file"] = diskBackingFile + "\n";
    }

    bool IsExecutable(const std::string&) const override { return toolPresent; }
    ToolResult Run(const std::string& path, const std::vector<std::string>& arguments) override
    {
        std::vector<std::string> run{path};
        run.insert(run.end(), arguments.begin(), arguments.end());
        runs.push_back(run);
        // An empty argument list makes at() throw, after the run has been recorded.
        auto answer = answers.find(arguments.at(0));
        return answer == answers.end() ? ToolResult{true, 0, ""} : answer->second;
    }
    bool ReadKernelFile(const std::string& path, std::string& text) const override
    {
        const auto file = kernelFiles.find(path);
        // On a miss the caller's text stays unchanged.
        if (file == kernelFiles.end()) return false;
        text = file->second;
        return true;
    }

private:
    static std::string removable(bool yes) { return yes ? "1\n" : "0\n"; }
    void AddDevice(const std::string& device, const std::string& name, bool isRemovable,
                   const std::string& backingFile)
    {
        kernelFiles[device + "/uevent"] = "MAJOR=x\nDEVNAME=" + name + "\nDEVTYPE=disk\n";
        kernelFiles[device + "/removable"] = removable(isRemovable);
        // Without a backing file no entry is made, so reading it fails rather than giving empty
        // text.
        if (!backingFile.empty()) kernelFiles[device + "/loop/backing_file"] = backingFile + "\n";
    }
};
