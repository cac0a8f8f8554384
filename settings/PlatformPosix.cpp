#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "Platform.h"

namespace {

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
    void Reset(int handle)
    {
        if (handle_ >= 0) close(handle_);
        handle_ = handle;
    }
    // Gives the handle up to a new owner.
    void Release() { handle_ = -1; }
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

// A card file's path is <card root>/<parameter folder>/<name>. The root may be reached through
// links (a mount under /media); the folder and the file are the card's own entries and are never
// followed when they are links: the folder is opened with O_NOFOLLOW, the file relative to it.
struct CardEntry {
    Descriptor folder{-1};
    std::string name;
};

// Opens the folder of the card file at path; false with errno set (ELOOP: the folder is a link).
bool OpenCardEntry(const std::string& path, CardEntry& entry)
{
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.parent_path();
    std::string root = folder.parent_path().string();
    if (root.empty()) root = ".";
    const Descriptor rootHandle(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootHandle.get() < 0) return false;
    const std::string folderName = folder.filename().string();
    const int handle =
        openat(rootHandle.get(), folderName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        struct stat info;
        const bool link = fstatat(rootHandle.get(), folderName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(info.st_mode);
        errno = link ? ELOOP : error;
        return false;
    }
    entry.folder.Reset(handle);
    entry.name = file.filename().string();
    return true;
}

std::string Sibling(const std::string& path, const std::string& name)
{
    return (std::filesystem::path(path).parent_path() / name).string();
}

class PosixFolderLock : public FolderLock {
public:
    explicit PosixFolderLock(int handle) : folder_(handle) {}

private:
    Descriptor folder_; // flock holds as long as the folder stays open
};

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
        CardEntry entry;
        struct stat info;
        if (OpenCardEntry(path, entry) &&
            fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            fchmodat(entry.folder.get(), entry.name.c_str(), 0644, 0);
    }
    // The rename is one step; syncing the folder puts the new name on the medium. Both names
    // are in one card folder.
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        CardEntry entry;
        if (!OpenCardEntry(to, entry)) return false;
        const std::string fromName = std::filesystem::path(from).filename().string();
        // A link in the place of `to` is replaced itself, never written through.
        if (renameat(entry.folder.get(), fromName.c_str(), entry.folder.get(), entry.name.c_str()) != 0)
            return false;
        if (fsync(entry.folder.get()) != 0) return false;
        return entry.folder.Close();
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
    case ELOOP: return CardFileState::kLink;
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

} // namespace

CardFileState ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    CardEntry entry;
    if (!OpenCardEntry(path, entry)) return errno == ELOOP ? CardFileState::kFolderLink : StateOfError(errno);
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    Descriptor file(openat(entry.folder.get(), entry.name.c_str(),
                           O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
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

std::string WriteTemporaryFile(const std::string& path, const std::string& bytes, int& error)
{
    CardEntry entry;
    if (!OpenCardEntry(path, entry)) {
        error = errno;
        return {};
    }
    const std::string name = entry.name + "." + std::to_string(getpid()) + ".tmp";
    const int folder = entry.folder.get();
    // The entry itself goes, not what a link points to; if it cannot go, the exclusive
    // create below refuses.
    unlinkat(folder, name.c_str(), 0);
    Descriptor file(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        error = errno;
        return {};
    }
    bool written = WriteAll(file.get(), bytes) && fsync(file.get()) == 0;
    error = errno;
    if (!file.Close() && written) {
        written = false;
        error = errno;
    }
    if (written) return Sibling(path, name);
    unlinkat(folder, name.c_str(), 0);
    return {};
}

int LastFileError() { return errno; }

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int waitMilliseconds, int& error)
{
    CardEntry entry;
    // The folder is opened as a card file's folder is, so a link in its place is refused here too.
    if (!OpenCardEntry((std::filesystem::path(folder) / "-").string(), entry)) {
        error = errno;
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (flock(entry.folder.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // A file system without locks (some network shares) is used without one.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) break;
        if (errno != EWOULDBLOCK) {
            error = errno;
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = EBUSY;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const int handle = entry.folder.get();
    entry.folder.Release();
    return std::make_unique<PosixFolderLock>(handle);
}

void RemoveLeftoverTemporaries(const std::string& path)
{
    CardEntry entry;
    if (!OpenCardEntry(path, entry)) return;
    const int listing = dup(entry.folder.get());
    if (listing < 0) return;
    DIR* folder = fdopendir(listing);
    if (!folder) {
        close(listing);
        return;
    }
    const std::string prefix = entry.name + ".";
    const std::string suffix = ".tmp";
    std::vector<std::string> leftovers;
    while (const dirent* item = readdir(folder)) {
        const std::string name = item->d_name;
        if (name.size() >= prefix.size() + suffix.size() - 1 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            leftovers.push_back(name);
    }
    closedir(folder);
    // Files and links go themselves; a folder under such a name is not ours to remove.
    for (const std::string& name : leftovers) unlinkat(entry.folder.get(), name.c_str(), 0);
}

Platform& SystemPlatform()
{
    static PosixPlatform platform;
    return platform;
}

bool CommitFileToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }
