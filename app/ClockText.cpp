/*
 * Reads the local time into a plain struct, compares two such times to the second, and formats one
 * as 12-hour text.
 */
#include "ClockText.h"

#include <cwchar>
#include <windows.h>

namespace {
const wchar_t kMorning[] = L"오전";
const wchar_t kAfternoon[] = L"오후";
} // namespace

bool operator==(const ClockTime& a, const ClockTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

ClockTime LocalClockTime()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // Milliseconds are dropped, so two reads within the same second compare equal.
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::wstring FormatClockText(const ClockTime& time)
{
    const bool afternoon = time.hour >= 12;
    // Hour 15 gives 3; hours 0 and 12 both give 0 here, which the next line turns into 12.
    int shownHour = afternoon ? time.hour - 12 : time.hour;
    if (shownHour == 0) shownHour = 12;
    wchar_t text[64] = {};
    // %ls: a wide string whichever printf flavour the runtime uses.
    std::swprintf(text, sizeof text / sizeof text[0], L"%04d-%02d-%02d %ls %02d : %02d : %02d", time.year,
                  time.month, time.day, afternoon ? kAfternoon : kMorning, shownHour, time.minute,
                  time.second);
    return text;
}
