#pragma once
// The rules the setting pages keep where one setting depends on another, applied to a set of
// requested values at once.
#include <cstdint>
#include <string>
#include <vector>

#include "SettingsRecord.h"

struct SettingChange {
    int index;
    std::int32_t value;
};

// Applies the changes to the record as the pages would: automatic parking off zeroes both
// parking sensitivities, on brings a zero sensitivity back to the pages' starting stop;
// switching the memory split sets territory 4. A change the pages would not allow (a
// sensitivity while automatic parking is off, a territory while the default split holds)
// leaves the record untouched; the returned texts say why. Empty means applied.
std::vector<std::string> ApplySettingChanges(SettingsRecord& record,
                                             const std::vector<SettingChange>& changes);
