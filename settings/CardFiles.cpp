#include "CardFiles.h"

#include <algorithm>
#include <cstring>

#include "CardLock.h"
#include "Platform.h"

namespace {

const char kParameterFolder[] = "ZENTARO_Parameter";

// The bytes of a card file, handed out one character at a time as the line reader wants them.
class CardText {
public:
    explicit CardText(const std::string& bytes) : bytes_(bytes) {}
    int Get() { return next_ < bytes_.size() ? static_cast<unsigned char>(bytes_[next_++]) : EOF; }
    void Unget(int) { --next_; }
    bool AtEnd() const { return next_ >= bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t next_ = 0;
};

class CardStream {
public:
    explicit CardStream(std::FILE* file) : file_(file) {}
    int Get() { return std::fgetc(file_); }
    void Unget(int c) { std::ungetc(c, file_); }

private:
    std::FILE* file_;
};

// The one line reader, over a file or over bytes already read. Binary reading with the
// line-end translation done here keeps the bytes on the card the same for both builds.
template <typename Source>
int ReadLine(Source& source, char* buffer)
{
    int count = 0;
    while (count < kMaxCardText) {
        int c = source.Get();
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            int next = source.Get();
            if (next == '\n') break;
            if (next != EOF) source.Unget(next);
        }
        buffer[count++] = static_cast<char>(c);
    }
    buffer[count] = '\0';
    return count;
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether the program at programPath lies right in the folder. Paths compare as Windows and the
// card's file system compare them, ignoring case; a long-path prefix names the same place.
bool RunsFrom(std::string programPath, const std::string& folder, char separator)
{
    const std::string longPathPrefix = "\\\\?\\";
    if (separator == '\\' && programPath.compare(0, longPathPrefix.size(), longPathPrefix) == 0)
        programPath.erase(0, longPathPrefix.size());
    const std::size_t nameStart = programPath.find_last_of(separator);
    return nameStart != std::string::npos && SameIgnoringAsciiCase(programPath.substr(0, nameStart), folder);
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

// Reads the card file whole and visits its lines up to the first blank one.
template <typename Visit>
CardFileState ForEachLine(const std::string& path, Visit visit)
{
    std::string bytes;
    const CardFileState state = ReadRegularFile(path, kMaxCardFileBytes, bytes);
    if (state != CardFileState::kRead) return state;
    CardText text(bytes);
    char line[kCardLineBuffer];
    while (ReadLine(text, line) > 0) visit(line);
    return state;
}

// The new file is written complete under a temporary name beside the old one and committed
// to the medium; only then does it take the old file's place, in one step. A card pulled, a
// full card or a crash at any moment leaves the old file or the new one, never a torn one.
// Whatever an interrupted save (or a hostile card) left under the temporary name is removed,
// never written into.
bool ReplaceCardFile(const std::string& path, const std::string& text, Platform& platform,
                     bool retryAfterAttributeReset, int& error)
{
    const std::string temporary = WriteTemporaryFile(path, text, error);
    if (temporary.empty()) return false;
    bool replaced = platform.ReplaceFile(temporary, path);
    if (!replaced) error = LastFileError();
    // A replace can fail after its move (the folder could not be committed): the temporary is
    // gone then, and a retry would only report that it found nothing to move.
    if (!replaced && retryAfterAttributeReset && platform.PathExists(temporary)) {
        // A read-only, hidden or system file refuses to be replaced until its attributes
        // are reset.
        platform.ResetAttributes(path);
        replaced = platform.ReplaceFile(temporary, path);
        if (!replaced) error = LastFileError();
    }
    if (!replaced) std::remove(temporary.c_str());
    return replaced;
}

// Holds the card for a write, or puts why it cannot into the report.
bool HoldForWrite(const CardLock& lock, CardWriteReport& report)
{
    if (!lock.Held()) report.error = lock.Error();
    return lock.Held();
}

} // namespace

void LocateCard(CardPaths& paths, Platform& platform)
{
    const char separator = platform.PathSeparator();
    auto folderOf = [&](const std::string& root) { return root + separator + kParameterFolder; };
    auto programOf = [&](const std::string& folder) { return folder + separator + "ZENTARO_Settings.exe"; };

    // A user who started the program from a card means that card, whichever others are in.
    std::vector<std::string> candidates = platform.CandidateRoots();
    const std::string running = platform.RunningProgramPath();
    std::stable_partition(candidates.begin(), candidates.end(), [&](const std::string& candidate) {
        return RunsFrom(running, folderOf(candidate), separator);
    });

    std::string root = platform.FallbackRoot();
    const DiskPromptsSuppressed quiet(platform);
    for (const std::string& candidate : candidates) {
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
    CardStream stream(file);
    return ReadLine(stream, buffer);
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

CardFileState LoadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                             std::vector<UnreadConfigLine>* unread)
{
    std::string bytes;
    const CardFileState state = ReadRegularFile(paths.configPath, kMaxCardFileBytes, bytes);
    if (state != CardFileState::kRead) return state;
    SettingsRecord read = record;
    CardText text(bytes);
    char line[kCardLineBuffer];
    int number = 0;
    int blankLine = 0; // the blank line that ended the reading
    while (!text.AtEnd()) {
        const int count = ReadLine(text, line);
        ++number;
        if (blankLine == 0 && count == 0) blankLine = number;
        if (blankLine != 0) {
            // Past the end of the reading: only looked at to tell what was left unread.
            if (!unread) break;
            if (count > 0) unread->push_back({number, line, UnreadConfigLine::kAfterBlankLine, blankLine});
            continue;
        }
        const int index = FindKey(keys, KeyOf(line));
        if (index >= 0) read[index] = ParseTrailingNumber(line);
        if (!unread) continue;
        if (number == 1 && std::strncmp(line, "\xEF\xBB\xBF", 3) == 0)
            unread->push_back({number, line, UnreadConfigLine::kByteOrderMark});
        else if (std::strchr(line, '\r'))
            unread->push_back({number, line, UnreadConfigLine::kLoneCarriageReturn});
        else if (index < 0)
            unread->push_back({number, line, UnreadConfigLine::kUnknownKey});
    }
    record = read;
    return state;
}

void ReadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths)
{
    if (LoadConfigFile(record, keys, paths) != CardFileState::kRead) SetDefaultSettings(record);
}

CardFileState LoadVersionFile(VersionInfo& info, const CardPaths& paths)
{
    VersionInfo read = info;
    const CardFileState state = ForEachLine(paths.versionPath, [&](const char* line) {
        const char* equals = std::strchr(line, '=');
        if (!equals) return;
        const std::string key(line, equals);
        std::string value;
        for (const char* p = equals + 1; *p; ++p)
            if (*p != '=') value += *p;
        if (key == read.modelKey)
            read.modelText = value;
        else if (key == read.versionKey)
            read.versionText = value;
    });
    if (state == CardFileState::kRead) info = read;
    return state;
}

void ReadVersionFile(VersionInfo& info, const CardPaths& paths)
{
    if (LoadVersionFile(info, paths) != CardFileState::kRead) {
        info.modelText = "ZENTARO";
        info.versionText = "######";
    }
}

bool IsUnreadable(CardFileState state)
{
    return state != CardFileState::kRead && state != CardFileState::kMissing;
}

const char* CardFileProblem(CardFileState state)
{
    switch (state) {
    case CardFileState::kRead: return "";
    case CardFileState::kMissing: return "it is missing";
    case CardFileState::kNoPermission: return "no permission to read it";
    case CardFileState::kIoError: return "an input/output error";
    case CardFileState::kFolder: return "it is a folder";
    case CardFileState::kNotRegular: return "it is not a regular file";
    case CardFileState::kTooLarge: return "it is far larger than any card file";
    case CardFileState::kCardGone: return "the card went away";
    case CardFileState::kLink: return "it is a symbolic link";
    case CardFileState::kFolderLink: return "its folder ZENTARO_Parameter is a symbolic link";
    }
    return "";
}

bool WriteConfigFile(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                     Platform& platform, CardWriteReport* report)
{
    CardWriteReport done;
    if (!report) report = &done;
    *report = {};
    const CardLock lock(paths);
    if (!HoldForWrite(lock, *report)) return false;
    std::string text;
    for (int i = 0; i < kSettingCount; ++i)
        text += std::string(keys[i]) + "=" + std::to_string(record[i]) + "\r\n";
    report->configSaved = ReplaceCardFile(paths.configPath, text, platform, true, report->error);
    if (!report->configSaved) return false;
    return WriteClockFile(paths, platform, report);
}

bool WriteClockFile(const CardPaths& paths, Platform& platform, CardWriteReport* report)
{
    CardWriteReport done;
    if (!report) report = &done;
    const CardLock lock(paths);
    if (!HoldForWrite(lock, *report)) return false;
    const LocalTime now = platform.Now();
    char line[64];
    std::snprintf(line, sizeof line, "RTC Time Setting=%04d%02d%02d%02d%02d%02d\r\n", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    report->clockSaved = ReplaceCardFile(paths.clockPath, line, platform, false, report->error);
    return report->clockSaved;
}

int VerifyConfigFile(const ConfigKeyTable& keys, const CardPaths& paths)
{
    int result = 0;
    const CardFileState state = ForEachLine(
        paths.configPath, [&](const char* line) { result = FindKey(keys, KeyOf(line)) >= 0 ? 0 : 1; });
    return state == CardFileState::kRead ? result : 1;
}
