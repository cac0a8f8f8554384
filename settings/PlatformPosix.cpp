#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "Platform.h"

namespace {

std::string UserName()
{
    if (const passwd* entry = getpwuid(getuid())) return entry->pw_name;
    return {};
}

class PosixPlatform : public Platform {
public:
    // Removable media of the current user, as desktop environments mount them (macOS: every volume).
    std::vector<std::string> CandidateRoots() const override
    {
        std::vector<std::string> roots;
        const std::string user = UserName();
        if (user.empty()) return roots;
#ifdef __APPLE__
        const std::string bases[] = {"/Volumes"};
#else
        const std::string bases[] = {"/media/" + user, "/run/media/" + user};
#endif
        for (const std::string& base : bases) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(base, error))
                if (entry.is_directory(error)) roots.push_back(entry.path().string());
        }
        std::sort(roots.begin(), roots.end());
        return roots;
    }
    std::string FallbackRoot() const override { return "A:"; }
    char PathSeparator() const override { return '/'; }
    bool PathExists(const std::string& path) const override
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }
    void ResetAttributes(const std::string& path) override { chmod(path.c_str(), 0644); }
    // The rename is one step; syncing the folder puts the new name on the medium.
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        if (std::rename(from.c_str(), to.c_str()) != 0) return false;
        std::string folder = std::filesystem::path(to).parent_path().string();
        if (folder.empty()) folder = ".";
        const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return false;
        const bool synced = fsync(handle) == 0;
        return close(handle) == 0 && synced;
    }
    LocalTime Now() const override
    {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    }
    // No debugger channel here; the trace goes to standard error.
    void Trace(const std::string& line) override { std::cerr << line << std::flush; }
};

} // namespace

Platform& SystemPlatform()
{
    static PosixPlatform platform;
    return platform;
}

bool CommitFileToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }
