/*
 * These tests check three conversions: an instant to the computer's local UTC offset, an offset to
 * the stored settings value, and an offset to its text. The first depends on the process's TZ
 * variable, so each case runs inside an object that sets the zone and puts the old one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "SettingMeanings.h"
#include "TimeZones.h"

namespace {

// Seconds since 1970 of a UTC date at noon.
std::time_t UtcNoon(int year, int month, int day)
{
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = 12;
    // timegm reads the fields as UTC, so the result does not move with the TZ value a test has
    // set.
    return timegm(&utc);
}

class ZoneOfThisProcess {
public:
    explicit ZoneOfThisProcess(const char* zone)
    {
        // The old value is copied into a string because setenv may invalidate the pointer from
        // getenv. hadOld_ keeps an unset TZ apart from an empty one.
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneOfThisProcess()
    {
        if (hadOld_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

} // namespace

TEST(TimeZones, ThisComputersOffsetCountsEastAndFollowsSummerTime)
{
    struct Case {
        const char* zone;
        std::time_t when;
        long offset;
    };
    const std::time_t winter = UtcNoon(2026, 1, 15), summer = UtcNoon(2026, 7, 15);
    const Case cases[] = {
        {"Asia/Tokyo", winter, 9 * 3600},
        {"Europe/Berlin", winter, 3600},
        {"Europe/Berlin", summer, 2 * 3600},
        {"America/New_York", winter, -5 * 3600},
        {"America/New_York", summer, -4 * 3600},
        {"Australia/Sydney", winter, 11 * 3600}, // January is summer there
        {"Asia/Kolkata", summer, 5 * 3600 + 1800},
        {"UTC", summer, 0},
        // Names whose sign reads the other way round: both are UTC+09:00.
        {"Etc/GMT-9", winter, 9 * 3600},
        {"JST-9", winter, 9 * 3600},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the next case starts from the original zone.
        ZoneOfThisProcess zone(c.zone);
        EXPECT_EQ(UtcOffsetAt(c.when), c.offset) << c.zone;
    }
}

TEST(TimeZones, OffsetsMapToTheSettingsValuesAndTheirWords)
{
    // Every whole hour names the value whose word is the same offset.
    for (int hours = -12; hours <= 12; ++hours) {
        const std::int32_t value = TimeZoneValueFor(hours * 3600L);
        // Values count whole hours up from UTC-12:00: -12 gives 0, 0 gives 12 and 9 gives 21.
        EXPECT_EQ(value, hours + 12) << hours;
        EXPECT_EQ(SettingMeaning(kTimeZone, value), UtcOffsetText(hours * 3600L)) << hours;
    }
    EXPECT_EQ(TimeZoneValueFor(9 * 3600), 21);
    EXPECT_EQ(UtcOffsetText(9 * 3600), "UTC+09:00");
    EXPECT_EQ(UtcOffsetText(-(3 * 3600 + 1800)), "UTC-03:30");
    EXPECT_EQ(UtcOffsetText(0), "UTC");
    // Part hours and offsets beyond 12 hours either way have no value and must give -1, not a
    // rounded neighbour.
    for (long offset : {5 * 3600L + 1800, 13 * 3600L, 14 * 3600L, -13 * 3600L, 12 * 3600L + 2700, -1800L})
        EXPECT_EQ(TimeZoneValueFor(offset), -1) << offset;
}
