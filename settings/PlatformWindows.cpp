#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "FileReplacer.h"
#include "Platform.h"
#include "WindowsText.h"

namespace {

// No best fit: a look-alike character must not turn into the ASCII one it resembles.
std::string Narrow(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

// Read-only makes Windows refuse to replace a file; hidden and system go with it, as the
// attribute reset clears all three.
constexpr DWORD kReplaceBlockingAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

class MoveFileReplacer : public FileReplacer {
public:
    bool Replace(const std::wstring& from, const std::wstring& to) override
    {
        return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
};

class WindowsPlatform : public Platform {
public:
    explicit WindowsPlatform(FileReplacer& replacer) : replacer_(replacer) {}

    std::vector<std::string> CandidateRoots() const override
    {
        std::vector<std::string> roots;
        for (char letter = 'A'; letter <= 'Z'; ++letter) roots.push_back(std::string(1, letter) + ":");
        return roots;
    }
    std::string RunningProgramPath() const override
    {
        // A path longer than the buffer comes back cut short: grow until it fits.
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length == 0) return {};
            if (length < path.size()) {
                path.resize(length);
                break;
            }
            if (path.size() >= 32768) return {};
            path.resize(path.size() * 2);
        }
        return Narrow(path);
    }
    std::string FallbackRoot() const override { return "A:"; }
    char PathSeparator() const override { return '\\'; }
    bool PathExists(const std::string& path) const override
    {
        return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Never through a link: that would change a file elsewhere.
    void ResetAttributes(const std::string& path) override
    {
        const std::wstring wide = Widen(path);
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return;
        SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // Every card file alike: a card reader or a user may have made any of them read-only.
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        const std::wstring source = Widen(from);
        const std::wstring target = Widen(to);
        if (replacer_.Replace(source, target)) return true;
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & kReplaceBlockingAttributes) == 0)
            return false;
        ResetAttributes(to);
        return replacer_.Replace(source, target);
    }
    LocalTime Now() const override
    {
        SYSTEMTIME t;
        GetLocalTime(&t);
        return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
    }
    void Trace(const std::string& line) override { OutputDebugStringA(line.c_str()); }
    unsigned SuppressDiskPrompts() override
    {
        DWORD previous = 0;
        SetThreadErrorMode(GetThreadErrorMode() | SEM_FAILCRITICALERRORS, &previous);
        return previous;
    }
    void RestoreDiskPrompts(unsigned previous) override { SetThreadErrorMode(previous, nullptr); }

private:
    FileReplacer& replacer_;
};

CardFileState StateOfError(DWORD error, const std::wstring& path)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return CardFileState::kMissing;
    case ERROR_ACCESS_DENIED: {
        // A folder opened as a file is refused like a file without permission.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return CardFileState::kFolder;
        return CardFileState::kNoPermission;
    }
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return CardFileState::kNoPermission;
    case ERROR_CANT_RESOLVE_FILENAME: return CardFileState::kNotRegular;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_NO_MEDIA_IN_DRIVE: return CardFileState::kCardGone;
    default: return CardFileState::kIoError;
    }
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

} // namespace

CardFileState ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    const std::wstring wide = Widen(path);
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return StateOfError(GetLastError(), wide);
    // A pipe, a console or a device is not a file on the card.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return CardFileState::kNotRegular;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.get(), &info)) return StateOfError(GetLastError(), wide);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return CardFileState::kFolder;
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) return CardFileState::kTooLarge;

    // Read to the end whatever the size said: a file that grew past the bound is refused too.
    std::string data;
    data.reserve(static_cast<std::size_t>(size));
    char chunk[16384];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &count, nullptr))
            return StateOfError(GetLastError(), wide);
        if (count == 0) break;
        if (data.size() + count > maxBytes) return CardFileState::kTooLarge;
        data.append(chunk, count);
    }
    bytes.swap(data);
    return CardFileState::kRead;
}

std::string WriteTemporaryFile(const std::string& path, const std::string& bytes, int& error)
{
    // Windows shows a link as a reparse point, and deleting it removes the link itself. Wine
    // shows a Unix link on the card as a plain file and resolves it in every operation (a
    // delete removes the target, a move moves it): there a name that is taken is left alone
    // and the next free one is used.
    const bool linksHidden = RunsUnderWine();
    const std::string own = path + "." + std::to_string(GetCurrentProcessId());
    error = EEXIST;
    for (int attempt = 0; attempt < (linksHidden ? 10 : 1); ++attempt) {
        const std::string temporary = own + (attempt ? "." + std::to_string(attempt) : "") + ".tmp";
        const std::wstring wide = Widen(temporary);
        if (!linksHidden) DeleteFileW(wide.c_str());
        Handle file(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) {
            error = LastFileError();
            if (error == EEXIST) continue;
            return {};
        }
        bool written = true;
        std::size_t done = 0;
        while (written && done < bytes.size()) {
            DWORD count = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            written = WriteFile(file.get(), bytes.data() + done, wanted, &count, nullptr) && count > 0;
            done += count;
        }
        written = written && FlushFileBuffers(file.get());
        error = LastFileError();
        if (!file.Close() && written) {
            written = false;
            error = LastFileError();
        }
        if (written) return temporary;
        DeleteFileW(wide.c_str()); // the file this call created
        return {};
    }
    return {};
}

FileReplacer& SystemFileReplacer()
{
    static MoveFileReplacer replacer;
    return replacer;
}

std::unique_ptr<Platform> MakeWindowsPlatform(FileReplacer& replacer)
{
    return std::make_unique<WindowsPlatform>(replacer);
}

Platform& SystemPlatform()
{
    static WindowsPlatform platform(SystemFileReplacer());
    return platform;
}

bool CommitFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }
