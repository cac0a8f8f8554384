#include "SettingsRecord.h"

#include <cstdio>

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

int SliderPositionToValue(int scale, int position)
{
    struct Stop {
        int position;
        int value;
    };
    static constexpr Stop kFourStops[] = {{0, 1}, {33, 2}, {66, 3}, {100, 4}};
    static constexpr Stop kFiveStops[] = {{25, 1}, {50, 2}, {75, 3}, {100, 4}};
    static constexpr Stop kNineStops[] = {{12, 1}, {25, 2}, {38, 3}, {50, 4},
                                          {63, 5}, {75, 6}, {88, 7}, {100, 8}};
    auto lookup = [position](const auto& stops) {
        for (const Stop& stop : stops)
            if (stop.position == position) return stop.value;
        return 0;
    };
    switch (scale) {
    case kFourStopScale: return lookup(kFourStops);
    case kFiveStopScale: return lookup(kFiveStops);
    case kNineStopScale: return lookup(kNineStops);
    default: return 0;
    }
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
