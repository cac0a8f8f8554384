#include "SettingRules.h"

#include "SettingMeanings.h"

namespace {

// The stops the page sliders start on; switching automatic parking on from a zero
// sensitivity lands there, as the page does with sliders the user has not moved.
constexpr std::int32_t kParkingAcceleratorStart = 2;
constexpr std::int32_t kParkingMotionStart = 2;
// The territory of the default split, and the one the user split starts from.
constexpr std::int32_t kTerritoryDefault = 4;

struct Dependent {
    int index;
    int controller; // the setting that must be 1 for this one to be set freely
};
const Dependent kDependents[] = {
    {kParkingAccelerator, kAutoParking},
    {kParkingMotion, kAutoParking},
    {kPartitionTerritory, kMemoryPartition},
};

const Dependent* DependentOf(int index)
{
    for (const Dependent& dependent : kDependents)
        if (dependent.index == index) return &dependent;
    return nullptr;
}

bool IsRequested(const std::vector<SettingChange>& changes, int index)
{
    for (const SettingChange& change : changes)
        if (change.index == index) return true;
    return false;
}

void ApplyControllerRules(const SettingsRecord& before, SettingsRecord& after,
                          const std::vector<SettingChange>& changes)
{
    if (IsRequested(changes, kAutoParking)) {
        if (after[kAutoParking] == 0) {
            after[kParkingAccelerator] = 0;
            after[kParkingMotion] = 0;
        } else if (after[kAutoParking] == 1 && before[kAutoParking] != 1) {
            if (after[kParkingAccelerator] == 0) after[kParkingAccelerator] = kParkingAcceleratorStart;
            if (after[kParkingMotion] == 0) after[kParkingMotion] = kParkingMotionStart;
        }
    }
    if (IsRequested(changes, kMemoryPartition) && after[kMemoryPartition] != before[kMemoryPartition])
        after[kPartitionTerritory] = kTerritoryDefault;
}

std::string LockedText(int index, int controller, std::int32_t lockedValue)
{
    const std::string freeing = SettingMeaning(controller, 1);
    return "'" + std::string(kConfigKeyTable[index]) + "' stays " + std::to_string(lockedValue) + " while '" +
           kConfigKeyTable[controller] + "' is not " + freeing + "; add '" + kConfigKeyTable[controller] +
           "=" + freeing + "' to change it";
}

} // namespace

std::vector<std::string> ApplySettingChanges(SettingsRecord& record,
                                             const std::vector<SettingChange>& changes)
{
    // Controllers and free settings first, then the rules, then the dependent settings where
    // their controller lets them be set.
    SettingsRecord result = record;
    for (const SettingChange& change : changes)
        if (!DependentOf(change.index)) result[change.index] = change.value;
    ApplyControllerRules(record, result, changes);

    std::vector<std::string> refusals;
    for (const SettingChange& change : changes) {
        const Dependent* dependent = DependentOf(change.index);
        if (!dependent) continue;
        if (result[dependent->controller] == 1)
            result[change.index] = change.value;
        else if (result[change.index] != change.value)
            refusals.push_back(LockedText(change.index, dependent->controller, result[change.index]));
    }
    if (refusals.empty()) record = result;
    return refusals;
}
