/*
 * Table-driven checks of both directions between a stored setting number and its wording:
 * SettingMeaning turns an index and value into text, and ParseSettingValue turns typed text back
 * into a value. Between them, one test walks the whole default record, so a default without a
 * meaning is noticed.
 */
#include <gtest/gtest.h>

#include "SettingMeanings.h"

TEST(SettingMeanings, ValuesReadAsTheirMeaning)
{
    struct Case {
        int index;
        std::int32_t value;
        const char* meaning;
    };
    // Time zones count whole hours up from UTC-12:00, so 21 reads as 21 - 12 = UTC+09:00, while 25
    // and -1 fall just outside the range.
    const Case cases[] = {
        {kResolution, 1, "1280×720"},
        {kResolution, 3, "unknown"},
        {kDate, 1, "kept"},
        {kDisplayMisc, 7, "kept"},
        {kEncodingProfile, -5, "kept"},
        {kDrivingModeAccelerator, 9, "not used"},
        {kDrivingModeAccelerator, 5, "unknown"},
        {kAutoParking, 0, "off"},
        {kParkingMotion, 0, "not used"},
        {kParkingMotion, 1, "insensitive"},
        {kSpeakerVolume, 4, "level 4"},
        {kBitRate, 0, "ultra-high"},
        {kDrivingModeFrame, 3, "5 fps"},
        {kMicVolume, 2, "on"},
        {kMicVolume, 1, "unknown"}, // never produced by the program
        {kGpsSpeedDisplay, 2, "mph"},
        {kGpsSpeedDisplay, 0, "not shown"},
        {kReverse, 2, "dashboard"},
        {kVideoOutStandard, 1, "PAL"},
        {kPartitionTerritory, 4, "50%"},
        {kPartitionTerritory, 9, "unknown"},
        {kTimeZone, 0, "UTC-12:00"},
        {kTimeZone, 12, "UTC"},
        {kTimeZone, 21, "UTC+09:00"},
        {kTimeZone, 25, "unknown"},
        {kTimeZone, -1, "unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingMeaning(c.index, c.value), c.meaning) << kConfigKeyTable[c.index] << " " << c.value;
}

TEST(SettingMeanings, EveryDefaultHasAMeaningAndOnlyTheSixUncontrolledSettingsPassThrough)
{
    SettingsRecord defaults;
    SetDefaultSettings(defaults);
    int passThrough = 0;
    for (int i = 0; i < kSettingCount; ++i) {
        // Pass-through settings are only counted, since their defaults need no meaning of their
        // own; the total below catches one added to or dropped from the group.
        if (IsPassThroughSetting(i)) {
            ++passThrough;
            continue;
        }
        EXPECT_NE(SettingMeaning(i, defaults[i]), "unknown") << kConfigKeyTable[i];
    }
    EXPECT_EQ(passThrough, 6);
}

TEST(SettingMeanings, ValuesParseFromNumbersAndWords)
{
    struct Case {
        int index;
        const char* text;
        bool known;
        std::int32_t value;
    };
    // Text may be the stored number or its meaning, in either letter case. A number counts only if
    // the setting has a meaning for it, so Resolution 3 is refused, as is 99999999999, which does
    // not fit in 32 bits.
    const Case cases[] = {
        {kResolution, "2", true, 2},
        {kResolution, "960×540", true, 2},
        {kResolution, "1280x720", true, 1},
        {kResolution, "1600X900", true, 0},
        {kResolution, "3", false, 0},
        {kResolution, "-0", true, 0},
        {kResolution, "", false, 0},
        {kResolution, " 1", false, 0},
        {kAutoParking, "OFF", true, 0},
        {kAutoParking, "on", true, 1},
        {kDrivingModeAccelerator, "not used", true, 9},
        {kDrivingModeAccelerator, "5", false, 0},
        {kMicVolume, "1", false, 0},
        {kMicVolume, "On", true, 2},
        {kGpsSpeedDisplay, "KM/H", true, 1},
        {kDate, "1", false, 0},
        {kPartitionTerritory, "37.5%", true, 3},
        {kPartitionTerritory, "99999999999", false, 0},
        {kTimeZone, "utc-05:00", true, 7},
        {kTimeZone, "utc", true, 12},
        {kTimeZone, "24", true, 24},
        {kTimeZone, "+9", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -77, so a parse that reports success without storing a result fails the
        // comparison below.
        std::int32_t value = -77;
        EXPECT_EQ(ParseSettingValue(c.index, c.text, value), c.known)
            << kConfigKeyTable[c.index] << " " << c.text;
        if (c.known) {
            EXPECT_EQ(value, c.value) << kConfigKeyTable[c.index] << " " << c.text;
        }
    }
}
