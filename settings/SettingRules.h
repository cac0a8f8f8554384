#pragma once
// The rules that tie settings together, as the table of settings states them: a governed
// setting holds a fixed value while its governor is off and takes back a level when it comes on.
// The pages and the card tool both apply them through these functions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SettingsRecord.h"

// The level a governed setting's control shows, which only a screen knows; the card tool, which
// has none, passes the default's stop (ShownDefaults).
using ShownLevel = std::function<std::int32_t(int index)>;
std::int32_t ShownDefaults(int index);

// Whether the setting governs others.
bool IsGovernor(int index);
// Sets the governor to value: off (anything but 1) puts each setting it governs on its held
// value; on gives each the level shown (a setting that keeps its own level keeps one that is
// not the held value).
void SwitchGovernor(SettingsRecord& record, int governor, std::int32_t value, const ShownLevel& shown);

struct SettingChange {
    int index;
    std::int32_t value;
};

// Applies a set of requested values at once, as the pages would: a governor switched on or
// off brings its settings along (switching on only when it was off), and a change the pages
// would not allow (a governed setting while its governor is off) leaves the record untouched;
// the returned texts say why. Empty means applied.
std::vector<std::string> ApplySettingChanges(SettingsRecord& record,
                                             const std::vector<SettingChange>& changes);
