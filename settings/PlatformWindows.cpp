#include <io.h>
#include <windows.h>

#include "Platform.h"

namespace {

std::wstring Widen(const std::string& text)
{
    if (text.empty()) return {};
    int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

class WindowsPlatform : public Platform {
public:
    std::vector<std::string> CandidateRoots() const override
    {
        std::vector<std::string> roots;
        for (char letter = 'A'; letter <= 'Z'; ++letter) roots.push_back(std::string(1, letter) + ":");
        return roots;
    }
    std::string FallbackRoot() const override { return "A:"; }
    char PathSeparator() const override { return '\\'; }
    bool PathExists(const std::string& path) const override
    {
        return GetFileAttributesW(Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    void ResetAttributes(const std::string& path) override
    {
        SetFileAttributesW(Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        return MoveFileExW(Widen(from).c_str(), Widen(to).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    LocalTime Now() const override
    {
        SYSTEMTIME t;
        GetLocalTime(&t);
        return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
    }
    void Trace(const std::string& line) override { OutputDebugStringA(line.c_str()); }
};

} // namespace

Platform& SystemPlatform()
{
    static WindowsPlatform platform;
    return platform;
}

bool CommitFileToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }
