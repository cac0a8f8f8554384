#pragma once
// The services of another platform with the card looked for under one root only: a card the
// user names on a command line, a test card.
#include <string>
#include <vector>

#include "Platform.h"

class SingleRootPlatform : public Platform {
public:
    SingleRootPlatform(Platform& system, std::string root) : system_(system), root_(std::move(root)) {}
    std::vector<std::string> CandidateRoots() const override { return {root_}; }
    std::string RunningProgramPath() const override { return system_.RunningProgramPath(); }
    std::string FallbackRoot() const override { return system_.FallbackRoot(); }
    char PathSeparator() const override { return system_.PathSeparator(); }
    bool PathExists(const std::string& path) const override { return system_.PathExists(path); }
    void ResetAttributes(const std::string& path) override { system_.ResetAttributes(path); }
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        return system_.ReplaceFile(from, to);
    }
    LocalTime Now() const override { return system_.Now(); }
    void Trace(const std::string& line) override { system_.Trace(line); }

private:
    Platform& system_;
    std::string root_;
};
