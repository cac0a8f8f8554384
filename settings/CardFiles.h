#pragma once
// Finding the camera's card and reading and writing its files. Card files are CR LF on
// disk whichever build writes them; a blank line ends every reader.
#include <cstdio>
#include <string>
#include <vector>

#include "Platform.h"
#include "SettingsRecord.h"

constexpr int kMaxCardText = 999;                 // characters of a path, line or text
constexpr int kCardLineBuffer = kMaxCardText + 1; // with the terminating NUL
// A card file holds a few hundred bytes; a file larger than this is not read at all (it is
// unreadable, not cut short).
constexpr std::size_t kMaxCardFileBytes = 4u << 20;

struct CardPaths {
    char driveLetter = 'A'; // '\0' for a card that is not on a drive letter
    std::string folder;
    std::string programPath;
    std::string configPath;
    std::string clockPath;
    std::string versionPath;
};

struct VersionInfo {
    std::string modelKey = "Model";
    std::string versionKey = "Version";
    std::string modelText = "ZENTARO";
    std::string versionText = "######";
};

// The first candidate root whose parameter folder holds the settings program is the card;
// the root whose parameter folder the program itself runs from is tried before the others.
// With none, the paths point to the fallback root and later file operations fail there.
void LocateCard(CardPaths& paths, Platform& platform);

// Reads one line of at most kMaxCardText characters into buffer (kCardLineBuffer chars) and
// returns its length; 0 means an empty line or the end of the file.
int ReadCardLine(std::FILE* file, char* buffer);

// The decimal number that ends the line, negative when a '-' stands right before it.
std::int32_t ParseTrailingNumber(const char* line);

// A missing or unreadable config.txt gives the default set; a missing or unreadable ver.txt
// the texts "ZENTARO" and "######".
void ReadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths);
void ReadVersionFile(VersionInfo& info, const CardPaths& paths);

// A line of config.txt that gave no setting, or not the one it seems to hold.
struct UnreadConfigLine {
    enum Reason {
        kUnknownKey,         // its key is none of the 25 (case, spaces and all)
        kByteOrderMark,      // the file's first line starts with a byte-order mark
        kLoneCarriageReturn, // it holds a CR without LF: lines run together into one
        kAfterBlankLine      // a blank line before it ended the reading
    };
    int number = 0; // counted from 1 as the reader splits lines
    std::string text;
    Reason reason = kUnknownKey;
    int blankLine = 0; // for kAfterBlankLine: the line that ended the reading
};

// The same reads telling what was found: the record or the texts change only when the file
// was read (kRead); otherwise they are left as they were and the caller decides. The reading
// is the same with or without `unread`; given, it receives the lines the reading did not take.
CardFileState LoadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                             std::vector<UnreadConfigLine>* unread = nullptr);
CardFileState LoadVersionFile(VersionInfo& info, const CardPaths& paths);

// A file that is there but cannot be read: neither read nor missing.
bool IsUnreadable(CardFileState state);
// Why, in a few words ("it is a folder"); empty for kRead.
const char* CardFileProblem(CardFileState state);

// What writing the card files did: which of them are new on the card, and the reason the one
// that failed was not written (an errno value; 0 when none failed or the system gave none).
struct CardWriteReport {
    bool configSaved = false;
    bool clockSaved = false;
    int error = 0;
};

// Rewrites config.txt with all 25 settings, then the clock file, each replacing the old file
// in one step, holding the card (CardLock.h) meanwhile. False when either file could not be
// written completely; each file is then the old or the new one, and the report tells which.
bool WriteConfigFile(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                     Platform& platform, CardWriteReport* report = nullptr);
bool WriteClockFile(const CardPaths& paths, Platform& platform, CardWriteReport* report = nullptr);

// 0 when config.txt reads back with a known key on its last line, 1 otherwise.
int VerifyConfigFile(const ConfigKeyTable& keys, const CardPaths& paths);
