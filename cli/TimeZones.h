#pragma once
// The camera's `Time zone` setting against this computer's offset from UTC.
#include <cstdint>
#include <ctime>
#include <string>

// This computer's offset from UTC at that moment, in seconds east of UTC (UTC+09:00 is +32400),
// summer time included.
long UtcOffsetAt(std::time_t when);

// "UTC", "UTC+09:00", "UTC-03:30".
std::string UtcOffsetText(long seconds);

// The `Time zone` value for an offset: the card's zones are the whole hours UTC-12:00 (0) to
// UTC+12:00 (24), value = hours + 12. -1 for an offset the card has no value for.
std::int32_t TimeZoneValueFor(long seconds);

// What an owner typed for `Time zone`. Signed and "UTC"-prefixed texts are offsets from UTC
// ("+9", "UTC+9", "UTC+09:00", "+09:00", "-3", "UTC-03:00", "UTC"); a bare number 0 to 24 is the
// card's own value, as scripts write it.
struct TimeZoneReading {
    bool understood = false;
    std::int32_t value = 0;
    std::string note;    // a bare number that an owner may have meant as an offset: what it is
    std::string problem; // why the text names no zone of the card's
};
TimeZoneReading ReadTimeZoneText(const std::string& text);
