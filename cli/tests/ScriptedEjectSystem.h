#pragma once
#include <map>
#include <string>
#include <vector>

#include "EjectSystem.h"

// Plays the tools' answers and records what was run.
class ScriptedEjectSystem : public EjectSystem {
public:
    bool toolPresent = true;
    std::string mountTable;
    std::map<std::string, ToolResult> answers; // by first argument
    std::vector<std::vector<std::string>> runs;

    bool IsExecutable(const std::string&) const override { return toolPresent; }
    ToolResult Run(const std::string& path, const std::vector<std::string>& arguments) override
    {
        std::vector<std::string> run{path};
        run.insert(run.end(), arguments.begin(), arguments.end());
        runs.push_back(run);
        auto answer = answers.find(arguments.at(0));
        return answer == answers.end() ? ToolResult{true, 0, ""} : answer->second;
    }
    std::string MountTable() const override { return mountTable; }
};
