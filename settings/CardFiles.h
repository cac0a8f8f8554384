#pragma once
// Finding the camera's card and reading and writing its files. Card files are CR LF on
// disk whichever build writes them; a blank line ends every reader.
#include <cstdio>
#include <string>

#include "SettingsRecord.h"

class Platform;

constexpr int kMaxCardText = 999;                 // characters of a path, line or text
constexpr int kCardLineBuffer = kMaxCardText + 1; // with the terminating NUL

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
// with none, the paths point to the fallback root and later file operations fail there.
void LocateCard(CardPaths& paths, Platform& platform);

// Reads one line of at most kMaxCardText characters into buffer (kCardLineBuffer chars) and
// returns its length; 0 means an empty line or the end of the file.
int ReadCardLine(std::FILE* file, char* buffer);

// The decimal number that ends the line, negative when a '-' stands right before it.
std::int32_t ParseTrailingNumber(const char* line);

void ReadConfigFile(SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths);
void ReadVersionFile(VersionInfo& info, const CardPaths& paths);

// Rewrites config.txt with all 25 settings, then the clock file, each replacing the old file
// in one step. False when either file could not be written completely; each file is then the
// old or the new one.
bool WriteConfigFile(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                     Platform& platform);
bool WriteClockFile(const CardPaths& paths, Platform& platform);

// 0 when config.txt reads back with a known key on its last line, 1 otherwise.
int VerifyConfigFile(const ConfigKeyTable& keys, const CardPaths& paths);
