#pragma once
// What each setting's values mean, in English words a user can read and type.
#include <cstdint>
#include <string>
#include <vector>

#include "SettingsRecord.h"

// The values a setting takes, in value order, read from the table of settings: its words and
// the stops of its slider scale. Empty for the settings kept as the card has them.
const std::vector<SettingValueWord>& SettingValueWords(int index);

// True for the settings without a control, which are written back exactly as read.
bool IsPassThroughSetting(int index);

// The word for a value: "kept" for pass-through settings, "unknown" for a value outside the table.
std::string SettingMeaning(int index, std::int32_t value);

// A value given as a number of the table or as one of its words (case does not matter, and
// "x" stands for "×"). False when the text names no value of the setting.
bool ParseSettingValue(int index, const std::string& text, std::int32_t& value);

// Whether the setting takes the value.
bool IsSettingValue(int index, std::int32_t value);
