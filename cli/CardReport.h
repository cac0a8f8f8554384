#pragma once
// What `show` prints: one line per setting for people, or one JSON document for programs.
#include <ostream>
#include <string>
#include <vector>

#include "CardFiles.h"

struct CardReport {
    std::string root;
    std::string configPath;
    bool configFound = false;
    CardFileState configState = CardFileState::kMissing;
    std::string versionPath;
    CardFileState versionState = CardFileState::kMissing;
    VersionInfo version;
    SettingsRecord record{};
    std::vector<UnreadConfigLine> unread; // lines of config.txt the reading did not take
};

// The record holds no settings of the card's: config.txt stands there but could not be read.
inline bool ConfigUnreadable(const CardReport& report) { return IsUnreadable(report.configState); }
// Any card file that stands there could not be read.
inline bool AnyFileUnreadable(const CardReport& report)
{
    return IsUnreadable(report.configState) || IsUnreadable(report.versionState);
}

// "Resolution               = 1     1280×720"
std::string SettingLine(int index, std::int32_t value);

// "line 3 \"resolution=2\": no setting has the key 'resolution' (case and spaces count)"
std::string UnreadLineText(const UnreadConfigLine& line);

void WriteReportText(std::ostream& out, const CardReport& report);
void WriteReportJson(std::ostream& out, const CardReport& report);

// A JSON string literal; bytes that are not UTF-8 become U+FFFD, so the document stays valid.
std::string JsonString(const std::string& text);
