/*
 * Holds the constant data on the settings and their slider scales and hands out views of it.
 * StopsOf turns a scale into its list of stops, DescriptionOf gives the row of a setting, and the
 * key table is filled from the same rows. The data live for the whole run, so pointers and
 * references into them do not expire.
 */
#include "SettingTable.h"

#include <climits>
#include <iterator>

#include "SettingsRecord.h"

namespace {

// Each stop is value, position, releaseBelow. The limits must rise, since the first one above the
// reading wins: 24 gives value 0, 25 gives 1 and 75 gives 2.
constexpr SliderStop kThreeStops[] = {{0, 0, 25}, {1, 50, 75}, {2, 100, INT_MAX}};
// Values start at 1 here, which leaves 0 free for the "not used" of Parking Motion.
constexpr SliderStop kFourStops[] = {{1, 0, 20}, {2, 33, 50}, {3, 66, 85}, {4, 100, INT_MAX}};
constexpr SliderStop kFiveStops[] = {{0, 0, 20}, {1, 25, 40}, {2, 50, 60}, {3, 75, 90}, {4, 100, INT_MAX}};
// Positions are eighths of 100 in whole numbers: 12.5 became 12 and 37.5 became 38. Lookups by
// position compare exactly, so a control has to use these very numbers.
constexpr SliderStop kNineStops[] = {{0, 0, 10},  {1, 12, 18}, {2, 25, 30}, {3, 38, 44},      {4, 50, 55},
                                     {5, 63, 68}, {6, 75, 81}, {7, 88, 94}, {8, 100, INT_MAX}};

using S = SliderScale;
// Held at 0 while Auto Parking is off; a level other than 0 survives switching it on.
constexpr Governed kByAutoParking = {kAutoParking, 0, true};
// Held at 4, the "50%" of Partition Territory, and replaced by the shown level when the governor
// comes on.
constexpr Governed kByMemoryPartition = {kMemoryPartition, 4, false};

// The row number is the setting's index, so the order must match SettingIndex; a row put in the
// middle without its enumerator would shift the meaning of those after it. Word slots left out are
// zeroed, and their null word tells readers that they are empty.
constexpr SettingDescription kSettingTable[kSettingCount] = {
    {"Resolution", 0, S::kNone, {{0, "1600×900"}, {1, "1280×720"}, {2, "960×540"}}},
    {"Date", 1, S::kNone, {}},
    {"Time", 1, S::kNone, {}},
    {"Voltage", 1, S::kNone, {}},
    {"Accelerator", 1, S::kNone, {}},
    {"Display MISC", 1, S::kNone, {}},
    {"Driving Mode Accelerator",
     2,
     S::kFiveStop,
     {{0, "insensitive"}, {2, "normal"}, {4, "sensitive"}, {9, "not used"}},
     9},
    {"Auto Parking", 1, S::kNone, {{0, "off"}, {1, "on"}}},
    {"Parking Accelerator",
     2,
     S::kFiveStop,
     {{0, "insensitive"}, {2, "normal"}, {4, "sensitive"}},
     kNoValue,
     kByAutoParking},
    {"Parking Motion",
     2,
     S::kFourStop,
     {{0, "not used"}, {1, "insensitive"}, {4, "sensitive"}},
     0,
     kByAutoParking},
    {"Night Bright", 3, S::kFiveStop, {{0, "default"}, {2, "normal"}, {4, "bright"}}},
    {"Speaker Volume",
     3,
     S::kNone,
     {{0, "not used"}, {1, "level 1"}, {2, "level 2"}, {3, "level 3"}, {4, "level 4"}},
     0},
    {"Encoding Profile", 0, S::kNone, {}},
    {"Bit rate", 0, S::kThreeStop, {{0, "ultra-high"}, {1, "high"}, {2, "normal"}}},
    {"Sharpness", 2, S::kFiveStop, {{0, "soft"}, {2, "medium"}, {4, "sharp"}}},
    {"Driving Mode Frame", 0, S::kNone, {{0, "30 fps"}, {1, "24 fps"}, {2, "15 fps"}, {3, "5 fps"}}},
    {"Parking Mode Frame", 0, S::kNone, {{0, "30 fps"}, {1, "24 fps"}, {2, "15 fps"}, {3, "5 fps"}}},
    {"MIC Volume", 2, S::kNone, {{0, "off"}, {2, "on"}}},
    {"GPS Speed Display", 1, S::kNone, {{0, "not shown"}, {1, "km/h"}, {2, "mph"}}},
    {"Reverse", 0, S::kNone, {{0, "automatic"}, {1, "windshield"}, {2, "dashboard"}}},
    {"Video OUT", 0, S::kNone, {{0, "default"}, {1, "mirrored"}}},
    {"Video Out Standard", 0, S::kNone, {{0, "NTSC"}, {1, "PAL"}}},
    {"Memory Partition", 0, S::kNone, {{0, "default"}, {1, "user-defined"}}},
    {"Partition Territory",
     4,
     S::kNineStop,
     {{0, "0%"},
      {1, "12.5%"},
      {2, "25%"},
      {3, "37.5%"},
      {4, "50%"},
      {5, "62.5%"},
      {6, "75%"},
      {7, "87.5%"},
      {8, "100%"}},
     kNoValue,
     kByMemoryPartition},
    {"Time zone", 21, S::kNone, {{0, "UTC-12:00"},  {1, "UTC-11:00"},  {2, "UTC-10:00"},  {3, "UTC-09:00"},
                                 {4, "UTC-08:00"},  {5, "UTC-07:00"},  {6, "UTC-06:00"},  {7, "UTC-05:00"},
                                 {8, "UTC-04:00"},  {9, "UTC-03:00"},  {10, "UTC-02:00"}, {11, "UTC-01:00"},
                                 {12, "UTC"},       {13, "UTC+01:00"}, {14, "UTC+02:00"}, {15, "UTC+03:00"},
                                 {16, "UTC+04:00"}, {17, "UTC+05:00"}, {18, "UTC+06:00"}, {19, "UTC+07:00"},
                                 {20, "UTC+08:00"}, {21, "UTC+09:00"}, {22, "UTC+10:00"}, {23, "UTC+11:00"},
                                 {24, "UTC+12:00"}}},
};

} // namespace

StopList StopsOf(SliderScale scale)
{
    switch (scale) {
    case SliderScale::kThreeStop: return {kThreeStops, std::size(kThreeStops)};
    case SliderScale::kFourStop: return {kFourStops, std::size(kFourStops)};
    case SliderScale::kFiveStop: return {kFiveStops, std::size(kFiveStops)};
    case SliderScale::kNineStop: return {kNineStops, std::size(kNineStops)};
    // kNone gets a null pointer with a count of 0, so a loop over the list runs zero times.
    default: return {};
    }
}

// The index is not checked here and must lie in 0 to 24.
const SettingDescription& DescriptionOf(int index) { return kSettingTable[index]; }

// The key table keeps its own name and type; it is read from the one table at start.
const ConfigKeyTable kConfigKeyTable = [] {
    // Only the pointers are copied; the texts are string literals and last as long as the program.
    ConfigKeyTable keys{};
    for (int i = 0; i < kSettingCount; ++i) keys[i] = kSettingTable[i].key;
    return keys;
}();
