/*
 * Keeps governed settings in step with the setting that frees them, following the links in the
 * table of settings. SwitchGovernor changes a governor together with its dependents.
 * ApplySettingChanges runs a batch of requests through it on a copy of the record, and the copy
 * replaces the original only if nothing was refused.
 */
#include "SettingRules.h"

#include "SettingMeanings.h"

namespace {

constexpr std::int32_t kGovernorOn = 1;

// Null means the setting is free. Otherwise the pointer leads into the static table and stays
// valid.
const Governed* GovernedBy(int index)
{
    const Governed& governed = DescriptionOf(index).governed;
    return governed.governor >= 0 ? &governed : nullptr;
}

bool IsRequested(const std::vector<SettingChange>& changes, int index)
{
    for (const SettingChange& change : changes)
        if (change.index == index) return true;
    return false;
}

// For Parking Motion held at 0 this reads: 'Parking Motion' stays 0 while 'Auto Parking' is not
// on; add 'Auto Parking=on' to change it.
std::string LockedText(int index, int governor, std::int32_t lockedValue)
{
    const std::string freeing = SettingMeaning(governor, kGovernorOn);
    return "'" + std::string(kConfigKeyTable[index]) + "' stays " + std::to_string(lockedValue) + " while '" +
           kConfigKeyTable[governor] + "' is not " + freeing + "; add '" + kConfigKeyTable[governor] + "=" +
           freeing + "' to change it";
}

} // namespace

std::int32_t ShownDefaults(int index) { return DescriptionOf(index).defaultValue; }

bool IsGovernor(int index)
{
    for (int i = 0; i < kSettingCount; ++i)
        if (DescriptionOf(i).governed.governor == index) return true;
    return false;
}

// When Auto Parking comes on, Parking Motion at 3 stays 3, but at its held 0 it takes the shown
// level. Partition Territory does not keep its own level, so it takes the shown one whatever it
// was.
void SwitchGovernor(SettingsRecord& record, int governor, std::int32_t value, const ShownLevel& shown)
{
    record[governor] = value;
    for (int i = 0; i < kSettingCount; ++i) {
        const Governed* governed = GovernedBy(i);
        if (!governed || governed->governor != governor) continue;
        if (value != kGovernorOn)
            record[i] = governed->heldValue;
        else if (!governed->keepsOwnLevel || record[i] == governed->heldValue)
            record[i] = shown(i);
    }
}

std::vector<std::string> ApplySettingChanges(SettingsRecord& record,
                                             const std::vector<SettingChange>& changes)
{
    // Free settings and governors first, then the governors' rules, then the governed settings
    // where their governor lets them be set.
    SettingsRecord result = record;
    // When an index is listed twice, the later value wins.
    for (const SettingChange& change : changes)
        if (!GovernedBy(change.index)) result[change.index] = change.value;
    for (int governor = 0; governor < kSettingCount; ++governor) {
        if (!IsGovernor(governor) || !IsRequested(changes, governor)) continue;
        const std::int32_t value = result[governor];
        // Switching off again puts back what the governor holds; switching on acts only when
        // the governor was off, as the split does not change when the same split is chosen.
        if (value != kGovernorOn || record[governor] != kGovernorOn)
            SwitchGovernor(result, governor, value, ShownDefaults);
    }

    std::vector<std::string> refusals;
    for (const SettingChange& change : changes) {
        const Governed* governed = GovernedBy(change.index);
        if (!governed) continue;
        // The governor is read from result, so a request that turns it on frees its settings
        // wherever it stands in the list. While it is off, asking for the value the setting
        // already has is no refusal.
        if (result[governed->governor] == kGovernorOn)
            result[change.index] = change.value;
        else if (result[change.index] != change.value)
            refusals.push_back(LockedText(change.index, governed->governor, result[change.index]));
    }
    if (refusals.empty()) record = result;
    return refusals;
}
