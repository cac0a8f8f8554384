#pragma once
// Finding the camera's card and reading and writing its files. Card files are CR LF on
// disk whichever build writes them; a blank line ends every reader.
#include <cstdio>
#include <string>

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

// The same reads telling what was found: the record or the texts change only when the file
// was read (kRead); otherwise they are left as they were and the caller decides.
CardFileState LoadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths);
CardFileState LoadVersionFile(VersionInfo& info, const CardPaths& paths);

// A file that is there but cannot be read: neither read nor missing.
bool IsUnreadable(CardFileState state);
// Why, in a few words ("it is a folder"); empty for kRead.
const char* CardFileProblem(CardFileState state);

// Rewrites config.txt with all 25 settings, then the clock file, each replacing the old file
// in one step. False when either file could not be written completely; each file is then the
// old or the new one.
bool WriteConfigFile(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                     Platform& platform);
bool WriteClockFile(const CardPaths& paths, Platform& platform);

// 0 when config.txt reads back with a known key on its last line, 1 otherwise.
int VerifyConfigFile(const ConfigKeyTable& keys, const CardPaths& paths);
