/*
 * Copies a calendar date into the C library's broken-down time and lets that library count the
 * seconds, in UTC or in the device's own time zone.
 */
#include "game/core/utils/DateTimeExtensions.h"

#include <ctime>

namespace vexa {
namespace {

std::tm ToTm(const DateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = d.hour;
    t.tm_min = d.minute;
    t.tm_sec = d.second;
    // A negative value leaves it to mktime to work out whether daylight saving applies on that
    // date.
    t.tm_isdst = -1;
    return t;
}

}  // namespace

std::int64_t DateTimeExtensions::ToUnixTimeStamp(const DateTime& date) {
    std::tm t = ToTm(date);
    return static_cast<std::int64_t>(timegm(&t));
}

std::int64_t DateTimeExtensions::ToUnixSeconds(const DateTime& date) {
    std::tm t = ToTm(date);
    return static_cast<std::int64_t>(date.kind == DateTime::Kind::Utc ? timegm(&t) : std::mktime(&t));
}

}  // namespace vexa
