/*
 * Checks the settings helpers without a card: the default values and their order, the slider
 * tables in both directions, and the trace text. The two slider tests belong together, since the
 * second reads its positions back through the function that the first one checks.
 */
#include <gtest/gtest.h>

#include "SettingsRecord.h"
#include "TestCard.h"

TEST(SettingsRecord, DefaultSetMatchesTheCameraDefaults)
{
    SettingsRecord record;
    // No default is -99, so an entry that SetDefaultSettings leaves alone fails the comparison.
    record.fill(-99);
    SetDefaultSettings(record);
    const SettingsRecord expected = {0, 1, 1, 1, 1, 1, 2, 1, 2, 2, 3, 3, 0,
                                     0, 2, 0, 0, 2, 1, 0, 0, 0, 0, 4, 21};
    EXPECT_EQ(record, expected);
    EXPECT_STREQ(kConfigKeyTable[kResolution], "Resolution");
    EXPECT_STREQ(kConfigKeyTable[kTimeZone], "Time zone");
}

TEST(SettingsRecord, SliderPositionToValueMapsOnlyExactStops)
{
    struct Case {
        int scale, position, value;
    };
    // Scale 10 is not plain rounding: value 1 would sit at 12.5, but its stop is 12, and 13 gives
    // 0. On scale 4 a result of 0 means no stop, while on scales 5 and 10 it is also the value at
    // position 0.
    const Case cases[] = {
        {4, 0, 1},   {4, 33, 2},   {4, 66, 3},  {4, 100, 4}, {4, 34, 0},  {4, 101, 0}, {5, 0, 0},
        {5, 25, 1},  {5, 50, 2},   {5, 75, 3},  {5, 100, 4}, {5, 30, 0},  {10, 0, 0},  {10, 12, 1},
        {10, 25, 2}, {10, 38, 3},  {10, 50, 4}, {10, 63, 5}, {10, 75, 6}, {10, 88, 7}, {10, 100, 8},
        {10, 13, 0}, {10, 200, 0}, {3, 50, 0},  {0, 100, 0}, {5, -25, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliderPositionToValue(c.scale, c.position), c.value)
            << "scale " << c.scale << " position " << c.position;
}

TEST(SettingsRecord, SliderValueToPositionIsTheSameTableReadBackwards)
{
    struct Case {
        int scale, value, position;
        bool onScale;
    };
    const Case cases[] = {
        {4, 1, 0, true},   {4, 2, 33, true},  {4, 3, 66, true},   {4, 4, 100, true}, {4, 0, 0, false},
        {4, 5, 0, false},  {5, 0, 0, true},   {5, 1, 25, true},   {5, 2, 50, true},  {5, 3, 75, true},
        {5, 4, 100, true}, {5, 5, 0, false},  {5, -1, 0, false},  {5, 9, 0, false},  {10, 0, 0, true},
        {10, 1, 12, true}, {10, 2, 25, true}, {10, 3, 38, true},  {10, 4, 50, true}, {10, 5, 63, true},
        {10, 6, 75, true}, {10, 7, 88, true}, {10, 8, 100, true}, {10, 9, 0, false}, {10, -1, 0, false},
        {3, 1, 0, false},  {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SliderValueToPosition(c.scale, c.value), c.position)
            << "scale " << c.scale << " value " << c.value;
        EXPECT_EQ(IsSliderValue(c.scale, c.value), c.onScale) << "scale " << c.scale << " value " << c.value;
        // Off the scale the position is 0 too, and reading it back would give another value: on
        // scale 4 value 5 gives position 0, which reads as 1.
        if (c.onScale) {
            EXPECT_EQ(SliderPositionToValue(c.scale, c.position), c.value);
        }
    }
}

TEST(SettingsRecord, TraceWritesOneLinePerSettingInKeyOrder)
{
    TestPlatform platform;
    SettingsRecord record;
    SetDefaultSettings(record);
    // A negative value in the last entry shows that the sign is written.
    record[kTimeZone] = -3;
    TraceSettings(record, kConfigKeyTable, platform);
    ASSERT_EQ(platform.trace.size(), 25u);
    EXPECT_EQ(platform.trace[0], "TEST :::: [0] String : [Resolution] ,  int [0] \r\n");
    EXPECT_EQ(platform.trace[24], "TEST :::: [24] String : [Time zone] ,  int [-3] \r\n");
}
