// A moment of the calendar read in the machine's own time zone, as the game reads the server's date texts.
#pragma once

#include <cstdint>
#include <ctime>

namespace testsupport {

// Seconds since the epoch of that local date and time; whether summer time holds is left to the zone.
inline std::int64_t localEpoch(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::int64_t(std::mktime(&t));
}

}  // namespace testsupport
