/*
 * Converts between three forms of a time zone: seconds east of UTC, the card's value and the text
 * an owner types. ReadTimeZoneText tries a signed offset first and passes its seconds to
 * TimeZoneValueFor, which alone decides whether the card has that zone. A bare number skips that
 * step and is taken as the card's value. UtcOffsetText words the offsets in notes and refusals.
 */
#include "TimeZones.h"

#include <cstdio>
#include <cctype>
#include <cstdlib>

long UtcOffsetAt(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    // tm_gmtoff counts east of UTC; POSIX `timezone` and TZ strings count west.
    return local.tm_gmtoff;
}

std::string UtcOffsetText(long seconds)
{
    if (seconds == 0) return "UTC";
    const long minutes = std::labs(seconds) / 60;
    char text[32];
    // The sign is printed apart from the absolute value, so -12600 seconds gives 210 minutes and
    // "UTC-03:30".
    std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

std::int32_t TimeZoneValueFor(long seconds)
{
    // The remainder is checked first because the division below would silently drop it. At the
    // ends, -43200 gives 0 and 43200 gives 24.
    if (seconds % 3600 != 0 || seconds < -12 * 3600 || seconds > 12 * 3600) return -1;
    return static_cast<std::int32_t>(seconds / 3600 + 12);
}

namespace {

constexpr long kHour = 3600;

// An empty range counts as no digits, which refuses a lone "+" and keeps std::stol from throwing.
bool AllDigits(const std::string& text, std::size_t from, std::size_t to)
{
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// "+9", "-03", "+09:00", "-3:30": the offset in seconds east of UTC. False for anything else.
bool ParseSignedOffset(const std::string& text, long& seconds)
{
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    const std::size_t colon = text.find(':');
    const std::size_t hoursEnd = colon == std::string::npos ? text.size() : colon;
    if (!AllDigits(text, 1, hoursEnd) || hoursEnd - 1 > 2) return false;
    long minutes = 0;
    if (colon != std::string::npos) {
        if (text.size() - colon - 1 != 2 || !AllDigits(text, colon + 1, text.size())) return false;
        minutes = std::stol(text.substr(colon + 1));
        if (minutes >= 60) return false;
    }
    // The sign applies to hours and minutes together: "-3:30" is -(10800 + 1800) = -12600.
    seconds = (std::stol(text.substr(1, hoursEnd - 1)) * kHour + minutes * 60) * (text[0] == '-' ? -1 : 1);
    return true;
}

std::string Refused(const std::string& text, const std::string& why)
{
    return "'Time zone' cannot be '" + text + "'; " + why;
}

} // namespace

TimeZoneReading ReadTimeZoneText(const std::string& text)
{
    static const char kForms[] =
        "it takes an offset from UTC in whole hours, -12 to +12 (+9, UTC+9, UTC+09:00, -03:00, "
        "UTC), or the card's value 0 to 24 (21 is UTC+09:00)";
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool utcPrefix = lower.rfind("utc", 0) == 0;
    const std::string offsetText = utcPrefix ? lower.substr(3) : lower;

    TimeZoneReading reading;
    long seconds = 0;
    if (utcPrefix && offsetText.empty()) {
        seconds = 0;
    } else if (!ParseSignedOffset(offsetText, seconds)) {
        // The order matters: std::stoi is reached only with one to nine digits, which fit an int.
        // A number after "UTC" needs its sign, so "UTC9" is refused here.
        if (utcPrefix || !AllDigits(lower, 0, lower.size()) || lower.size() > 9 || std::stoi(lower) > 24) {
            reading.problem = Refused(text, kForms);
            return reading;
        }
        // A bare number is the card's value, as it always was; the same number as an offset is
        // another zone, so the owner hears which one this is.
        const int number = std::stoi(lower);
        reading.understood = true;
        reading.value = number;
        // Only 0 to 12 could also be meant as an offset. For "9" the note says UTC-03:00, and
        // offers +9 or 21 for UTC+09:00.
        if (number <= 12)
            reading.note = "Time zone=" + text + " is the card's value " + std::to_string(number) + ", " +
                           UtcOffsetText((number - 12) * kHour) + "; for " + UtcOffsetText(number * kHour) +
                           " give +" + std::to_string(number) + " (or the value " +
                           std::to_string(number + 12) + ")";
        return reading;
    }
    const std::int32_t value = TimeZoneValueFor(seconds);
    // Well-formed offsets the card has no value for end here, such as "+5:30" or "+13", and the
    // refusal names the offset as it was read.
    if (value < 0) {
        reading.problem =
            Refused(text, "that is " + UtcOffsetText(seconds) +
                              ", and the card's zones are the whole hours UTC-12:00 to UTC+12:00");
        return reading;
    }
    reading.understood = true;
    reading.value = value;
    return reading;
}
