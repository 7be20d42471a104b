#include "backend/cloudsave/TimeExtensions.h"

namespace vexa {

std::string TimeExtensions::SecondsToFormattedTime(std::int64_t seconds, bool excludeSecondsInMinutes,
                                                   bool excludeSecondsInHours) {
    if (seconds < 0) seconds = 0;
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t secs = seconds % 60;

    std::string text = days > 0 ? std::to_string(days) + "d " : "";
    bool first = true;
    const auto part = [&](std::int64_t value, const char* unit) {
        text += (first ? "" : " ") + std::to_string(value) + unit;
        first = false;
    };
    if (hours > 0) {
        part(hours, "h");
        if (minutes > 0) part(minutes, "min");
        if (secs > 0 && !excludeSecondsInHours) part(secs, "sec");
    } else if (minutes > 0) {
        part(minutes, "min");
        if (secs > 0 && !excludeSecondsInMinutes) part(secs, "sec");
    } else {
        part(secs, "sec");
    }
    return text;
}

}  // namespace vexa
