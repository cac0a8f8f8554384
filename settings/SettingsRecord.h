#pragma once
// The camera's 25 settings as the program holds them: the record, its key table, the default
// set and the slider scales, all read from the one table of settings (SettingTable.h).
#include <array>
#include <cstdint>

#include "SettingTable.h"

class Platform;

using SettingsRecord = std::array<std::int32_t, kSettingCount>;
using ConfigKeyTable = std::array<const char*, kSettingCount>;

// Every loop over the settings runs in this order; the texts are exact and case-sensitive.
extern const ConfigKeyTable kConfigKeyTable;

enum SettingIndex {
    kResolution = 0,
    kDate,
    kTime,
    kVoltage,
    kAccelerator,
    kDisplayMisc,
    kDrivingModeAccelerator,
    kAutoParking,
    kParkingAccelerator,
    kParkingMotion,
    kNightBright,
    kSpeakerVolume,
    kEncodingProfile,
    kBitRate,
    kSharpness,
    kDrivingModeFrame,
    kParkingModeFrame,
    kMicVolume,
    kGpsSpeedDisplay,
    kReverse,
    kVideoOut,
    kVideoOutStandard,
    kMemoryPartition,
    kPartitionTerritory,
    kTimeZone,
};

// Scale selectors of the slider scales that SliderPositionToValue knows (the three-stop scale
// has none): four-stop 1 to 4, five-stop 0 to 4, nine-stop 0 to 8.
constexpr int kFourStopScale = 4;
constexpr int kFiveStopScale = 5;
constexpr int kNineStopScale = 10;

void SetDefaultSettings(SettingsRecord& record);

// Maps an exact stop position of a 0..100 slider to its value; every other input gives 0.
int SliderPositionToValue(int scale, int position);
int SliderPositionToValue(SliderScale scale, int position);
// Maps a value to the position of its stop; a value not on the scale (or an unknown scale)
// gives 0.
int SliderValueToPosition(int scale, int value);
int SliderValueToPosition(SliderScale scale, int value);
// Whether the value has a stop on the scale.
bool IsSliderValue(int scale, int value);
bool IsSliderValue(SliderScale scale, int value);
// The stop a released thumb comes to rest on for a reading of its position.
const SliderStop& ReleaseStop(SliderScale scale, int reading);
// The scale a setting is shown on.
SliderScale ScaleOf(int index);

// One line per setting to the debug trace.
void TraceSettings(const SettingsRecord& record, const ConfigKeyTable& keys, Platform& platform);
