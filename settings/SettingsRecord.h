#pragma once
// The camera's 25 settings: their order, key texts in config.txt, defaults and slider scales.
#include <array>
#include <cstdint>

class Platform;

constexpr int kSettingCount = 25;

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

// Scale selectors of the slider scales: stops of a 0..100 slider and the values they stand
// for (four-stop 1 to 4, five-stop 0 to 4, nine-stop 0 to 8).
constexpr int kFourStopScale = 4;
constexpr int kFiveStopScale = 5;
constexpr int kNineStopScale = 10;

void SetDefaultSettings(SettingsRecord& record);

// Maps an exact stop position of a 0..100 slider to its value; every other input gives 0.
int SliderPositionToValue(int scale, int position);
// Maps a value to the position of its stop; a value not on the scale (or an unknown scale)
// gives 0.
int SliderValueToPosition(int scale, int value);
// Whether the value has a stop on the scale.
bool IsSliderValue(int scale, int value);

// One line per setting to the debug trace.
void TraceSettings(const SettingsRecord& record, const ConfigKeyTable& keys, Platform& platform);
