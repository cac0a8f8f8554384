#pragma once
// The operating-system services the settings core needs, behind one seam so the same
// code builds natively and for Windows, and tests can set the clock and read the trace.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct LocalTime {
    int year, month, day, hour, minute, second;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Roots that may hold a card, in probing order ("A:" to "Z:" on Windows).
    virtual std::vector<std::string> CandidateRoots() const = 0;
    // The full path of the running program, as this platform spells paths; empty when unknown.
    virtual std::string RunningProgramPath() const = 0;
    // Root used when no candidate holds a card.
    virtual std::string FallbackRoot() const = 0;
    virtual char PathSeparator() const = 0;
    virtual bool PathExists(const std::string& path) const = 0;
    // Clears read-only, hidden and system, so the file can be replaced.
    virtual void ResetAttributes(const std::string& path) = 0;
    // Puts the file `from` in the place of `to` in one step that is on the medium when this
    // returns: afterwards `to` is the old file or the new one, never a mix or nothing.
    virtual bool ReplaceFile(const std::string& from, const std::string& to) = 0;
    virtual LocalTime Now() const = 0;
    virtual void Trace(const std::string& line) = 0;

    // Until RestoreDiskPrompts, a look at a drive without its medium (an empty card slot or
    // floppy drive) on this thread just fails, where Windows would ask the user for a disk.
    // Gives what RestoreDiskPrompts takes back.
    virtual unsigned SuppressDiskPrompts() { return 0; }
    virtual void RestoreDiskPrompts(unsigned previous) { (void)previous; }
};

// The system's disk prompts off for as long as the object lives.
class DiskPromptsSuppressed {
public:
    explicit DiskPromptsSuppressed(Platform& platform)
        : platform_(platform), previous_(platform.SuppressDiskPrompts())
    {
    }
    ~DiskPromptsSuppressed() { platform_.RestoreDiskPrompts(previous_); }
    DiskPromptsSuppressed(const DiskPromptsSuppressed&) = delete;
    DiskPromptsSuppressed& operator=(const DiskPromptsSuppressed&) = delete;

private:
    Platform& platform_;
    unsigned previous_;
};

// Makes the operating system write a flushed file's data to the medium: the user pulls the
// card right after saving, and a drive that caches writes would lose them.
bool CommitFileToDisk(std::FILE* file);

// What reading a card file found. A card is untrusted: only a regular file of a bounded size
// is read; anything else is reported, never taken for a missing file.
enum class CardFileState {
    kRead,
    kMissing,      // nothing at the path
    kNoPermission, // the system refuses to open it for reading
    kIoError,      // the medium failed while opening or reading
    kFolder,       // a folder in the file's place
    kNotRegular,   // a FIFO, a device, a socket, a link loop
    kTooLarge,     // larger than the reader takes
    kCardGone,     // the device went away
    kLink,         // a symbolic link in the file's place
    kFolderLink,   // the parameter folder is a symbolic link
};

// Reads the whole regular file at path into bytes when it holds at most maxBytes. Opens
// without blocking (a FIFO or a device in the file's place stalls nothing) and without
// disturbing what it finds.
CardFileState ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Writes bytes to a new temporary file of this process's own beside `path` (`<name>.<process
// id>.tmp`), committed to the medium, and gives its name ("" on any failure, with nothing left
// behind and the reason in `error`, an errno value). No existing file is ever opened for writing
// and no link is followed: whatever stands under the temporary's name is removed itself (never
// what it points to) before the file is created exclusively, or, where the system cannot tell a
// link from a file, left alone for a free name.
std::string WriteTemporaryFile(const std::string& path, const std::string& bytes, int& error);

// The reason of the last file call of this thread that failed, as an errno value (Windows'
// codes translated).
int LastFileError();

// An exclusive hold on a card's parameter folder among the programs of this computer; released
// when destroyed, and by the system when the program dies.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

// Takes the folder's hold, waiting up to waitMilliseconds while another program has it. Null
// when it cannot be had, with the reason in `error` (EBUSY: another program kept it).
std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int waitMilliseconds, int& error);

// Removes what interrupted saves left beside `path`: its temporaries of any process. Only for
// the holder of the folder's lock, so that no live save loses its temporary.
void RemoveLeftoverTemporaries(const std::string& path);

// The real services of the platform this program was built for.
Platform& SystemPlatform();
