#pragma once
// Links and FIFOs in a card file's place. Under Wine the Win32 calls cannot make them on the
// Linux folder behind a drive, so the test asks the system's own tools, through Wine's start of
// Unix programs, and waits for a mark file they leave when done.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
// The card platform's own ReplaceFile, not the Win32 macro.
#undef ReplaceFile
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// Wine shows a Unix link as a plain file and resolves it in every file operation, so the save
// leaves whatever stands under a temporary's name alone there and takes a free name.
inline bool RunsUnderWine()
{
#ifdef _WIN32
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

#ifdef _WIN32
// The Unix path of a Windows path (Wine's own export of kernel32); empty outside Wine.
inline std::string UnixPathOf(const std::filesystem::path& path)
{
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* unixPath = convert(path.wstring().c_str());
    if (!unixPath) return {};
    std::string text = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return text;
}

// Runs a shell command line on the Unix side and gives what it printed; false when it could
// not be started or did not finish.
inline bool RunUnixCommand(const std::string& command, const std::filesystem::path& folder,
                           std::string* printed = nullptr)
{
    const std::filesystem::path mark = folder / "unix-command-done";
    const std::filesystem::path output = folder / "unix-command-output";
    std::filesystem::remove(mark);
    const std::string script =
        "{ " + command + "; } > '" + UnixPathOf(output) + "' 2>&1; touch '" + UnixPathOf(mark) + "'";
    std::wstring line = L"/bin/sh -c \"" + std::filesystem::path(script).wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Wine does not wait for Unix programs: the mark says the command is through.
    for (int i = 0; i < 500 && !std::filesystem::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::exists(mark)) return false;
    std::filesystem::remove(mark);
    if (printed) {
        std::ifstream in(output, std::ios::binary);
        printed->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(output);
    return true;
}
#endif

// The name under which this process's save writes a card file first.
inline std::string OwnTemporaryName(const std::string& name)
{
#ifdef _WIN32
    return name + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
#else
    return name + "." + std::to_string(getpid()) + ".tmp";
#endif
}

// True when the entry at the path is a link itself (not what it points to).
inline bool IsSymlink(const std::filesystem::path& path)
{
#ifdef _WIN32
    std::string kind;
    RunUnixCommand("test -L '" + UnixPathOf(path) + "' && echo link", path.parent_path(), &kind);
    return kind == "link\n";
#else
    return std::filesystem::is_symlink(path);
#endif
}

// A symbolic link at `link` to `target`: a Unix path such as "/dev/zero", or a path of this
// build's own that is turned into one.
inline bool MakeSymlink(const std::string& target, const std::filesystem::path& link)
{
#ifdef _WIN32
    const std::string unixTarget = target.rfind('/', 0) == 0 ? target : UnixPathOf(target);
    RunUnixCommand("ln -s '" + unixTarget + "' '" + UnixPathOf(link) + "'", link.parent_path());
    return IsSymlink(link);
#else
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return !error;
#endif
}

inline bool MakeFifo(const std::filesystem::path& path)
{
#ifdef _WIN32
    std::string kind;
    RunUnixCommand("mkfifo '" + UnixPathOf(path) + "' && test -p '" + UnixPathOf(path) + "' && echo fifo",
                   path.parent_path(), &kind);
    return kind == "fifo\n";
#else
    return mkfifo(path.c_str(), 0644) == 0;
#endif
}

// Removes the links and FIFOs crafted in a folder before the folder goes. Under Wine they are
// no files to Win32 (a link to a device, a FIFO) and the standard library's removal of the
// folder spins on them, so they go from the Unix side; natively the removal takes them.
class HostileCleanup {
public:
    explicit HostileCleanup(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~HostileCleanup()
    {
#ifdef _WIN32
        RunUnixCommand("find '" + UnixPathOf(folder_) + "' -mindepth 1 ! -type f ! -type d -delete", folder_);
#endif
    }
    HostileCleanup(const HostileCleanup&) = delete;
    HostileCleanup& operator=(const HostileCleanup&) = delete;

private:
    std::filesystem::path folder_;
};
