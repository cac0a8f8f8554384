#pragma once
// What `show` prints: one line per setting for people, or one JSON document for programs.
#include <ostream>
#include <string>

#include "CardFiles.h"

struct CardReport {
    std::string root;
    std::string configPath;
    bool configFound = false;
    VersionInfo version;
    SettingsRecord record{};
};

// "Resolution               = 1     1280×720"
std::string SettingLine(int index, std::int32_t value);

void WriteReportText(std::ostream& out, const CardReport& report);
void WriteReportJson(std::ostream& out, const CardReport& report);

// A JSON string literal; bytes that are not UTF-8 become U+FFFD, so the document stays valid.
std::string JsonString(const std::string& text);
