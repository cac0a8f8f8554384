#pragma once
// What each setting's values mean, in English words a user can read and type.
#include <cstdint>
#include <string>
#include <vector>

#include "SettingsRecord.h"

struct SettingValueWord {
    std::int32_t value;
    const char* word;
};

// The values a setting takes, in value order; empty for the settings kept as the card has them.
const std::vector<SettingValueWord>& SettingValueWords(int index);

// True for the settings without a control, which are written back exactly as read.
bool IsPassThroughSetting(int index);

// The word for a value: "kept" for pass-through settings, "unknown" for a value outside the table.
std::string SettingMeaning(int index, std::int32_t value);

// A value given as a number of the table or as one of its words (case does not matter, and
// "x" stands for "×"). False when the text names no value of the setting.
bool ParseSettingValue(int index, const std::string& text, std::int32_t& value);
