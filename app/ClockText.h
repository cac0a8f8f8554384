#pragma once
// The clock of the user-settings page: the local date and time it last showed and the
// 12-hour text it draws, e.g. "2026-12-14 오후 03 : 07 : 45".
#include <string>

struct ClockTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
};

bool operator==(const ClockTime& a, const ClockTime& b);
inline bool operator!=(const ClockTime& a, const ClockTime& b) { return !(a == b); }

// The PC's local time now.
ClockTime LocalClockTime();

// Morning before noon, afternoon from noon on; hour 0 reads 12 in the morning and hour 12
// stays 12 in the afternoon.
std::wstring FormatClockText(const ClockTime& time);
