/*
 * Fills a record with defaults, converts between slider positions and setting values, and traces a
 * record. The exact conversions share FindStop, and the overloads that take a number first
 * translate it into a SliderScale.
 */
#include "SettingsRecord.h"

#include <cstdio>

#include "Platform.h"

void SetDefaultSettings(SettingsRecord& record)
{
    for (int i = 0; i < kSettingCount; ++i) record[i] = DescriptionOf(i).defaultValue;
}

namespace {

// Other numbers, 3 included, become kNone, which has no stops, so the lookups then give 0 or
// false.
SliderScale ScaleOfSelector(int selector)
{
    switch (selector) {
    case kFourStopScale: return SliderScale::kFourStop;
    case kFiveStopScale: return SliderScale::kFiveStop;
    case kNineStopScale: return SliderScale::kNineStop;
    default: return SliderScale::kNone;
    }
}

template <class Match>
const SliderStop* FindStop(SliderScale scale, Match match)
{
    for (const SliderStop& stop : StopsOf(scale))
        if (match(stop)) return &stop;
    return nullptr;
}

} // namespace

SliderScale ScaleOf(int index) { return DescriptionOf(index).scale; }

// On the five-stop scale 75 gives 3 and 74 gives 0, so a result of 0 can be a real value or a
// miss.
int SliderPositionToValue(SliderScale scale, int position)
{
    const SliderStop* stop =
        FindStop(scale, [position](const SliderStop& s) { return s.position == position; });
    return stop ? stop->value : 0;
}

int SliderValueToPosition(SliderScale scale, int value)
{
    const SliderStop* stop = FindStop(scale, [value](const SliderStop& s) { return s.value == value; });
    return stop ? stop->position : 0;
}

bool IsSliderValue(SliderScale scale, int value)
{
    return FindStop(scale, [value](const SliderStop& s) { return s.value == value; }) != nullptr;
}

// On the nine-stop scale a reading of 17 rests on value 1 and 18 on value 2, as a limit belongs to
// the next stop.
const SliderStop& ReleaseStop(SliderScale scale, int reading)
{
    // Static, because the caller gets a reference that outlives the call.
    static const SliderStop kNoStop = {0, 0, 0};
    const StopList stops = StopsOf(scale);
    if (stops.count == 0) return kNoStop;
    for (const SliderStop& stop : stops)
        if (reading < stop.releaseBelow) return stop;
    return stops.stops[stops.count - 1];
}

int SliderPositionToValue(int scale, int position)
{
    return SliderPositionToValue(ScaleOfSelector(scale), position);
}

int SliderValueToPosition(int scale, int value)
{
    return SliderValueToPosition(ScaleOfSelector(scale), value);
}

bool IsSliderValue(int scale, int value) { return IsSliderValue(ScaleOfSelector(scale), value); }

void TraceSettings(const SettingsRecord& record, const ConfigKeyTable& keys, Platform& platform)
{
    for (int i = 0; i < kSettingCount; ++i) {
        char line[1100];
        // A line too long for the buffer is cut by snprintf and still ends in a NUL.
        std::snprintf(line, sizeof line, "TEST :::: [%d] String : [%s] ,  int [%d] \r\n", i, keys[i],
                      static_cast<int>(record[i]));
        platform.Trace(line);
    }
}
