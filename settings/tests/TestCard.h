/*
 * Gives a test its own card folder on the real disk and a platform whose answers the test can set.
 * The constructor makes the folder, points the platform's roots at it, puts a program file there
 * and lets LocateCard fill the paths, so a test can start with Put and read results with Get. Path
 * checks and replaces go on to SystemPlatform, while resets, replaces and trace lines are recorded
 * or counted on the way. The destructor deletes the folder.
 */
#pragma once
// A throw-away card folder in the temporary directory, and a platform whose clock, trace
// and candidate roots the test decides while files go to the real file system.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "Platform.h"

class TestPlatform : public Platform {
public:
    std::vector<std::string> roots;
    std::string runningProgram; // the running program's path the platform reports
    LocalTime now{2026, 3, 4, 5, 6, 7};
    std::vector<std::string> trace;
    std::vector<std::string> resetPaths;
    bool clearObstacle = false;    // stands for a reset that makes the file replaceable again
    std::set<int> failingReplaces; // replace calls (counted from 1) that fail, as on a pulled card
    int replaceCalls = 0;

    std::vector<std::string> CandidateRoots() const override { return roots; }
    std::string RunningProgramPath() const override { return runningProgram; }
    std::string FallbackRoot() const override { return SystemPlatform().FallbackRoot(); }
    char PathSeparator() const override { return SystemPlatform().PathSeparator(); }
    bool PathExists(const std::string& path) const override { return SystemPlatform().PathExists(path); }
    void ResetAttributes(const std::string& path) override
    {
        resetPaths.push_back(path);
        // remove_all also takes away a folder with content that stands where the file should go,
        // so the next replace can succeed.
        if (clearObstacle) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        SystemPlatform().ResetAttributes(path);
    }
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        // The count goes up before the lookup, and for failing calls too: with {2} the first
        // replace runs, the second returns false and moves nothing, the third runs.
        if (failingReplaces.count(++replaceCalls)) return false;
        return SystemPlatform().ReplaceFile(from, to);
    }
    LocalTime Now() const override { return now; }
    void Trace(const std::string& line) override { trace.push_back(line); }
};

class TestCard {
public:
    TestCard()
    {
        static int serial = 0;
        // The random number keeps test processes apart, the serial keeps apart the cards within
        // one process.
        root_ = std::filesystem::temp_directory_path() /
                ("zentaro-card-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_ / "ZENTARO_Parameter");
        platform.roots = {root()};
        LocateCardWithProgram();
    }
    ~TestCard()
    {
        // Errors are ignored because config.txt may not exist and a destructor must not throw. The
        // permissions come first, as a write-protected file can resist deletion.
        std::error_code ignored;
        std::filesystem::permissions(root_ / "ZENTARO_Parameter" / "config.txt",
                                     std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    TestCard(const TestCard&) = delete;
    TestCard& operator=(const TestCard&) = delete;

    std::string root() const { return root_.string(); }
    std::filesystem::path file(const std::string& name) const { return root_ / "ZENTARO_Parameter" / name; }

    void Put(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps \r\n as given. The temporary stream closes at the end of the
        // statement, so the file can be read as soon as Put returns.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const
    {
        // A missing file reads as an empty string.
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TestPlatform platform;
    CardPaths paths;

private:
    void LocateCardWithProgram()
    {
        Put("ZENTARO_Settings.exe", "program");
        LocateCard(paths, platform);
    }
    std::filesystem::path root_;
};
