/*
 * Works out calendar dates by integer arithmetic alone, with the zone offset supplied by the
 * caller. FromUnix splits the shifted seconds into whole days and a second of the day, then turns
 * the day count into year, month and day. ToString only formats fields already set.
 */
#include "platform/LocalDateTime.h"

#include <cstdio>

namespace platform {
namespace {

// Rounds down where C++ division truncates toward zero: -1 second gives day -1, so the second of
// the day stays within 0 to 86399 before 1970 too.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

LocalDateTime LocalDateTime::FromUnix(std::int64_t unixSeconds, int utcOffsetSeconds) {
    // Stamps far outside any calendar a phone shows are held to about ±290 million years, where the sums below
    // cannot overflow.
    constexpr std::int64_t limit = 9'000'000'000'000'000;
    const std::int64_t local = (unixSeconds > limit    ? limit
                                : unixSeconds < -limit ? -limit
                                                       : unixSeconds) +
                               utcOffsetSeconds;
    // 1700000000 with offset 7200 gives day 19676 and second 800, which ends as 2023-11-15
    // 00:13:20.
    const std::int64_t days = FloorDiv(local, 86'400);
    const std::int64_t secondOfDay = local - days * 86'400;

    // Days to a civil date, counting in 400-year eras that start on 1 March.
    const std::int64_t z = days + 719'468;
    const std::int64_t era = FloorDiv(z, 146'097);
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, which puts the leap day last; January and February are 10 and
    // 11 and belong to the next calendar year.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    LocalDateTime out;
    out.year = static_cast<int>(year);
    out.month = static_cast<int>(month);
    out.day = static_cast<int>(day);
    out.hour = static_cast<int>(secondOfDay / 3600);
    out.minute = static_cast<int>(secondOfDay % 3600 / 60);
    out.second = static_cast<int>(secondOfDay % 60);
    return out;
}

std::string LocalDateTime::ToString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace platform
