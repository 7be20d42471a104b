// Short duration texts for the cloud-save pop-ups: "1d 1h", "2min 5sec", "0sec".
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

class TimeExtensions {
public:
    // Days, then hours or minutes or seconds: the seconds are left out after hours or minutes when the flag for
    // that case says so; a span under a minute always shows its seconds. A negative span reads as zero.
    static std::string SecondsToFormattedTime(std::int64_t seconds, bool excludeSecondsInMinutes,
                                              bool excludeSecondsInHours);
};

}  // namespace vexa
