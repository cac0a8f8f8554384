// The card folder's lock, the removal of leftover temporaries and the reason of a failed file
// call, on Windows.
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <string>

#include "Platform.h"
#include "WindowsText.h"

namespace {

// The lock is a named mutex of the folder (its path without regard to case, hashed so that any
// path makes a valid name of the same length in 32- and 64-bit builds): it costs no file on the
// card, and the system hands it on when its holder dies.
std::wstring MutexNameOf(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : folder) {
        const char folded = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211ull;
    }
    wchar_t name[64];
    wsprintfW(name, L"Local\\ZENTARO card folder %08lx%08lx", static_cast<unsigned long>(hash >> 32),
              static_cast<unsigned long>(hash & 0xFFFFFFFFu));
    return name;
}

class WindowsFolderLock : public FolderLock {
public:
    explicit WindowsFolderLock(HANDLE mutex) : mutex_(mutex) {}
    ~WindowsFolderLock() override
    {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
    WindowsFolderLock(const WindowsFolderLock&) = delete;
    WindowsFolderLock& operator=(const WindowsFolderLock&) = delete;

private:
    HANDLE mutex_;
};

} // namespace

int LastFileError()
{
    switch (GetLastError()) {
    case ERROR_SUCCESS: return 0;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_NO_MEDIA_IN_DRIVE: return ENODEV;
    case ERROR_BUSY: return EBUSY;
    default: return EIO;
    }
}

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int waitMilliseconds, int& error)
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexNameOf(folder).c_str());
    if (!mutex) {
        error = LastFileError();
        return nullptr;
    }
    // WAIT_ABANDONED: the holder died, and the lock is this program's now.
    const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(waitMilliseconds));
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        return std::make_unique<WindowsFolderLock>(mutex);
    error = waited == WAIT_TIMEOUT ? EBUSY : LastFileError();
    CloseHandle(mutex);
    return nullptr;
}

void RemoveLeftoverTemporaries(const std::string& path)
{
    // Wine shows a Unix link as a plain file and deleting it removes what it points to: there a
    // leftover stays, and each save takes a free name beside it.
    if (RunsUnderWine()) return;
    const std::wstring wide = Widen(path);
    const std::size_t slash = wide.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : wide.substr(0, slash + 1);
    const std::wstring prefix = wide.substr(folder.size()) + L".";
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((wide + L".*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        const bool temporary = name.size() >= prefix.size() + 3 &&
                               name.compare(0, prefix.size(), prefix) == 0 &&
                               name.compare(name.size() - 4, 4, L".tmp") == 0;
        // A link to a file is deleted itself; a folder under such a name is not ours to remove.
        if (temporary && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW((folder + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
