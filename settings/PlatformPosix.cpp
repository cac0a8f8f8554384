#include <errno.h>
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
    // The card carries the Windows program only: this tool never runs from a card.
    std::string RunningProgramPath() const override { return {}; }
    std::string FallbackRoot() const override { return "A:"; }
    char PathSeparator() const override { return '/'; }
    bool PathExists(const std::string& path) const override
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }
    // Only a regular file of the card's own: chmod would follow a link to a file elsewhere.
    void ResetAttributes(const std::string& path) override
    {
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) chmod(path.c_str(), 0644);
    }
    // The rename is one step; syncing the folder puts the new name on the medium.
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        // A link in the place of `to` is replaced itself, never written through.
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

CardFileState StateOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return CardFileState::kMissing;
    case EACCES:
    case EPERM: return CardFileState::kNoPermission;
    case EISDIR: return CardFileState::kFolder;
    case ELOOP:
    case ENXIO:
    case EOPNOTSUPP: return CardFileState::kNotRegular;
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ESTALE:
    case ESHUTDOWN: return CardFileState::kCardGone;
    default: return CardFileState::kIoError;
    }
}

class Descriptor {
public:
    explicit Descriptor(int handle) : handle_(handle) {}
    ~Descriptor()
    {
        if (handle_ >= 0) close(handle_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return handle_; }
    // Closes now; false when the close reports an error (a write that did not reach the medium).
    bool Close()
    {
        const int handle = handle_;
        handle_ = -1;
        return close(handle) == 0;
    }

private:
    int handle_;
};

bool WriteAll(int handle, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = write(handle, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

CardFileState ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return StateOfError(errno);
    struct stat info;
    if (fstat(file.get(), &info) != 0) return StateOfError(errno);
    if (S_ISDIR(info.st_mode)) return CardFileState::kFolder;
    if (!S_ISREG(info.st_mode)) return CardFileState::kNotRegular;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return CardFileState::kTooLarge;

    // Read to the end whatever fstat said: a file that grew past the bound is refused too.
    std::string data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t count = read(file.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return StateOfError(errno);
        if (count == 0) break;
        if (data.size() + static_cast<std::size_t>(count) > maxBytes) return CardFileState::kTooLarge;
        data.append(chunk, static_cast<std::size_t>(count));
    }
    bytes.swap(data);
    return CardFileState::kRead;
}

std::string WriteTemporaryFile(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    // The entry itself goes, not what a link points to; if it cannot go, the exclusive
    // create below refuses.
    unlink(temporary.c_str());
    Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) return {};
    const bool written = WriteAll(file.get(), bytes) && fsync(file.get()) == 0;
    if (file.Close() && written) return temporary;
    unlink(temporary.c_str());
    return {};
}

Platform& SystemPlatform()
{
    static PosixPlatform platform;
    return platform;
}

bool CommitFileToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }
