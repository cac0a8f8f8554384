#include "CardFiles.h"

#include <cstring>
#include <memory>

#include "Platform.h"

namespace {

const char kParameterFolder[] = "ZENTARO_Parameter";
const char kTemporarySuffix[] = ".tmp";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Binary mode with the line-end translation done here keeps the bytes on the card the same
// for the native and the Windows build.
FilePtr OpenForReading(const std::string& path) { return FilePtr(std::fopen(path.c_str(), "rb")); }
std::FILE* OpenForWriting(const std::string& path) { return std::fopen(path.c_str(), "wb"); }

// Writes the lines and closes the file; false if any byte did not reach the card.
bool WriteAndClose(std::FILE* file, const std::string& text)
{
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = !std::ferror(file) && ok;
    ok = ok && CommitFileToDisk(file);
    return std::fclose(file) == 0 && ok;
}

std::string KeyOf(const char* line)
{
    const char* equals = std::strchr(line, '=');
    return equals ? std::string(line, equals) : std::string(line);
}

int FindKey(const ConfigKeyTable& keys, const std::string& key)
{
    for (int i = 0; i < kSettingCount; ++i)
        if (key == keys[i]) return i;
    return -1;
}

// Visits the lines up to the first blank one; false when the file could not be read (a
// folder in the file's place opens natively but gives no bytes).
template <typename Visit>
bool ForEachLine(std::FILE* file, Visit visit)
{
    char line[kCardLineBuffer];
    while (ReadCardLine(file, line) > 0) visit(line);
    return !std::ferror(file);
}

// The new file is written complete under a temporary name beside the old one and committed
// to the medium; only then does it take the old file's place, in one step. A card pulled, a
// full card or a crash at any moment leaves the old file or the new one, never a torn one.
// A temporary left by an interrupted save is overwritten by the next one.
bool ReplaceCardFile(const std::string& path, const std::string& text, Platform& platform,
                     bool retryAfterAttributeReset)
{
    const std::string temporary = path + kTemporarySuffix;
    std::FILE* file = OpenForWriting(temporary);
    if (!file) return false;
    if (!WriteAndClose(file, text)) {
        std::remove(temporary.c_str());
        return false;
    }
    bool replaced = platform.ReplaceFile(temporary, path);
    if (!replaced && retryAfterAttributeReset) {
        // A read-only, hidden or system file refuses to be replaced until its attributes
        // are reset.
        platform.ResetAttributes(path);
        replaced = platform.ReplaceFile(temporary, path);
    }
    if (!replaced) std::remove(temporary.c_str());
    return replaced;
}

} // namespace

void LocateCard(CardPaths& paths, Platform& platform)
{
    const char separator = platform.PathSeparator();
    auto folderOf = [&](const std::string& root) { return root + separator + kParameterFolder; };
    auto programOf = [&](const std::string& folder) { return folder + separator + "ZENTARO_Settings.exe"; };

    std::string root = platform.FallbackRoot();
    for (const std::string& candidate : platform.CandidateRoots()) {
        const std::string program = programOf(folderOf(candidate));
        // Every path built from the root must stay within the card path limit.
        if (program.size() > kMaxCardText) continue;
        if (platform.PathExists(program)) {
            root = candidate;
            break;
        }
    }

    paths.folder = folderOf(root);
    paths.programPath = programOf(paths.folder);
    paths.configPath = paths.folder + separator + "config.txt";
    paths.clockPath = paths.folder + separator + "RTC_time.ini";
    paths.versionPath = paths.folder + separator + "ver.txt";
    paths.driveLetter = (root.size() == 2 && root[1] == ':') ? root[0] : '\0';
}

int ReadCardLine(std::FILE* file, char* buffer)
{
    int count = 0;
    while (count < kMaxCardText) {
        int c = std::fgetc(file);
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            int next = std::fgetc(file);
            if (next == '\n') break;
            if (next != EOF) std::ungetc(next, file);
        }
        buffer[count++] = static_cast<char>(c);
    }
    buffer[count] = '\0';
    return count;
}

std::int32_t ParseTrailingNumber(const char* line)
{
    const char* end = line + std::strlen(line);
    const char* start = end;
    while (start > line && start[-1] >= '0' && start[-1] <= '9') --start;

    // Unsigned arithmetic: runs longer than nine digits wrap instead of overflowing.
    std::uint32_t magnitude = 0;
    for (const char* p = start; p < end; ++p) magnitude = magnitude * 10u + (*p - '0');
    if (start > line && start[-1] == '-') magnitude = 0u - magnitude;
    return static_cast<std::int32_t>(magnitude);
}

void ReadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths)
{
    FilePtr file = OpenForReading(paths.configPath);
    const bool read = file && ForEachLine(file.get(), [&](const char* line) {
                          int index = FindKey(keys, KeyOf(line));
                          if (index >= 0) record[index] = ParseTrailingNumber(line);
                      });
    if (!read) SetDefaultSettings(record);
}

void ReadVersionFile(VersionInfo& info, const CardPaths& paths)
{
    FilePtr file = OpenForReading(paths.versionPath);
    const bool read = file && ForEachLine(file.get(), [&](const char* line) {
                          const char* equals = std::strchr(line, '=');
                          if (!equals) return;
                          const std::string key(line, equals);
                          std::string value;
                          for (const char* p = equals + 1; *p; ++p)
                              if (*p != '=') value += *p;
                          if (key == info.modelKey)
                              info.modelText = value;
                          else if (key == info.versionKey)
                              info.versionText = value;
                      });
    if (!read) {
        info.modelText = "ZENTARO";
        info.versionText = "######";
    }
}

bool WriteConfigFile(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                     Platform& platform)
{
    std::string text;
    for (int i = 0; i < kSettingCount; ++i)
        text += std::string(keys[i]) + "=" + std::to_string(record[i]) + "\r\n";
    if (!ReplaceCardFile(paths.configPath, text, platform, true)) return false;
    return WriteClockFile(paths, platform);
}

bool WriteClockFile(const CardPaths& paths, Platform& platform)
{
    const LocalTime now = platform.Now();
    char line[64];
    std::snprintf(line, sizeof line, "RTC Time Setting=%04d%02d%02d%02d%02d%02d\r\n", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    return ReplaceCardFile(paths.clockPath, line, platform, false);
}

int VerifyConfigFile(const ConfigKeyTable& keys, const CardPaths& paths)
{
    FilePtr file = OpenForReading(paths.configPath);
    if (!file) return 1;
    int result = 0;
    const bool read =
        ForEachLine(file.get(), [&](const char* line) { result = FindKey(keys, KeyOf(line)) >= 0 ? 0 : 1; });
    return read ? result : 1;
}
