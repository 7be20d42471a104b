// Date to unix-time conversions: a calendar date and time of day with its kind (UTC, local or unspecified).
#pragma once

#include <cstdint>

namespace vexa {

struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    double fraction = 0.0;  // below one second
    Kind kind = Kind::Unspecified;
};

class DateTimeExtensions {
public:
    // Whole seconds since 1970-01-01 00:00:00, the date read as UTC whatever its kind (fraction dropped).
    static std::int64_t ToUnixTimeStamp(const DateTime& date);
    // UTC dates as UTC, any other kind as local time.
    static std::int64_t ToUnixSeconds(const DateTime& date);
};

}  // namespace vexa
