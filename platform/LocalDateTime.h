// A calendar date and time of day on the device's clock, as local notifications take their fire time.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    // The moment `unixSeconds` as seen in a zone `utcOffsetSeconds` east of UTC (proleptic Gregorian calendar).
    static LocalDateTime FromUnix(std::int64_t unixSeconds, int utcOffsetSeconds);
    // "2023-11-15 00:14:20".
    std::string ToString() const;
};

}  // namespace platform
