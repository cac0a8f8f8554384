#include "TimeZones.h"

#include <cstdio>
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
    std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

std::int32_t TimeZoneValueFor(long seconds)
{
    if (seconds % 3600 != 0 || seconds < -12 * 3600 || seconds > 12 * 3600) return -1;
    return static_cast<std::int32_t>(seconds / 3600 + 12);
}
