#include "SettingsRecord.h"

#include <cstdio>
#include <iterator>

#include "Platform.h"

const ConfigKeyTable kConfigKeyTable = {
    "Resolution",
    "Date",
    "Time",
    "Voltage",
    "Accelerator",
    "Display MISC",
    "Driving Mode Accelerator",
    "Auto Parking",
    "Parking Accelerator",
    "Parking Motion",
    "Night Bright",
    "Speaker Volume",
    "Encoding Profile",
    "Bit rate",
    "Sharpness",
    "Driving Mode Frame",
    "Parking Mode Frame",
    "MIC Volume",
    "GPS Speed Display",
    "Reverse",
    "Video OUT",
    "Video Out Standard",
    "Memory Partition",
    "Partition Territory",
    "Time zone",
};

void SetDefaultSettings(SettingsRecord& record)
{
    record = {0, 1, 1, 1, 1, 1, 2, 1, 2, 2, 3, 3, 0, 0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 4, 21};
}

namespace {

struct Stop {
    int position;
    int value;
};

struct Scale {
    const Stop* begin;
    const Stop* end;
};

// The one table of each scale, read both ways.
constexpr Stop kFourStops[] = {{0, 1}, {33, 2}, {66, 3}, {100, 4}};
constexpr Stop kFiveStops[] = {{0, 0}, {25, 1}, {50, 2}, {75, 3}, {100, 4}};
constexpr Stop kNineStops[] = {{0, 0},  {12, 1}, {25, 2}, {38, 3}, {50, 4},
                               {63, 5}, {75, 6}, {88, 7}, {100, 8}};

Scale ScaleOf(int scale)
{
    switch (scale) {
    case kFourStopScale: return {std::begin(kFourStops), std::end(kFourStops)};
    case kFiveStopScale: return {std::begin(kFiveStops), std::end(kFiveStops)};
    case kNineStopScale: return {std::begin(kNineStops), std::end(kNineStops)};
    default: return {nullptr, nullptr};
    }
}

template <class Match>
const Stop* FindStop(int scale, Match match)
{
    const Scale stops = ScaleOf(scale);
    for (const Stop* stop = stops.begin; stop != stops.end; ++stop)
        if (match(*stop)) return stop;
    return nullptr;
}

} // namespace

int SliderPositionToValue(int scale, int position)
{
    const Stop* stop = FindStop(scale, [position](const Stop& s) { return s.position == position; });
    return stop ? stop->value : 0;
}

int SliderValueToPosition(int scale, int value)
{
    const Stop* stop = FindStop(scale, [value](const Stop& s) { return s.value == value; });
    return stop ? stop->position : 0;
}

bool IsSliderValue(int scale, int value)
{
    return FindStop(scale, [value](const Stop& s) { return s.value == value; }) != nullptr;
}

void TraceSettings(const SettingsRecord& record, const ConfigKeyTable& keys, Platform& platform)
{
    for (int i = 0; i < kSettingCount; ++i) {
        char line[1100];
        std::snprintf(line, sizeof line, "TEST :::: [%d] String : [%s] ,  int [%d] \r\n", i, keys[i],
                      static_cast<int>(record[i]));
        platform.Trace(line);
    }
}
