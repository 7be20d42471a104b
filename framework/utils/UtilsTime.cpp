/*
 * Formats time spans, reads the wall clock, finds where a 64-bit value lies between two others,
 * and runs the repeating timer. The timer's state is its accumulated time: Run adds to it and
 * fires past the interval, while ForceActivation fires at once.
 */
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "framework/utils/Utils.h"

namespace vexa {

std::string Utils::TimespanToString(std::chrono::duration<double> span, bool showSeconds, int maxValues,
                                    bool capitalized) {
    const double seconds = span.count();
    // Negative and not-a-number spans show nothing, like a span whose parts are all zero.
    if (!(seconds >= 1.0)) return "";
    const std::int64_t total = engine::Saturating::Narrow<std::int64_t>(seconds);
    // 93784 seconds split into 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t secs = total % 60;

    std::string out;
    int remaining = maxValues;
    auto append = [&](std::int64_t value, char lower, char upper) {
        if (!out.empty()) out += ' ';
        out += std::to_string(value);
        out += capitalized ? upper : lower;
        // Only written parts use up maxValues, so 1 day and 5 minutes gives "1D 5M" with two.
        --remaining;
    };
    if (remaining > 0 && days > 0) append(days, 'd', 'D');
    if (remaining > 0 && hours > 0) append(hours, 'h', 'H');
    if (remaining > 0 && minutes > 0) append(minutes, 'm', 'M');
    if (remaining > 0 && secs > 0 && showSeconds) append(secs, 's', 'S');
    return out;
}

std::int64_t Utils::GetTimestamp() {
    return engine::Time::UnixNow();
}

std::int32_t Utils::GetTimestampInt() {
    const std::int64_t now = GetTimestamp();
    if (!std::in_range<std::int32_t>(now))
        throw std::overflow_error("GetTimestampInt: the time " + std::to_string(now) + " does not fit 32 bits");
    return static_cast<std::int32_t>(now);
}

float Utils::InverseLerpLong(std::int64_t a, std::int64_t b, std::int64_t value) {
    if (a == b) return 0.0f;
    // The differences of far-apart values do not fit 64 bits; double keeps their size.
    std::int64_t num = 0, den = 0;
    float t;
    // The builtin returns true on overflow. The bounds may be in descending order: a = 10, b = 0,
    // value = 3 gives -7 / -10 = 0.7.
    if (!__builtin_sub_overflow(value, a, &num) && !__builtin_sub_overflow(b, a, &den)) {
        t = static_cast<float>(num) / static_cast<float>(den);
    } else {
        t = static_cast<float>((static_cast<double>(value) - static_cast<double>(a)) /
                               (static_cast<double>(b) - static_cast<double>(a)));
    }
    return std::clamp(t, 0.0f, 1.0f);
}

Utils::Timer::Timer(float duration, std::function<void()> callback) : interval(duration) {
    call.Add(this, std::move(callback));
}

void Utils::Timer::Run(float delta) {
    time += delta;
    if (time > interval) {
        // Taken off before the event, so callbacks see the remainder: 0.9 + 0.3 with interval 1
        // leaves 0.2. After a long delta the surplus fires on later calls, one per Run.
        time -= interval;
        call.Raise();
    }
}

void Utils::Timer::ForceActivation() {
    // Drops the remainder, so the next interval starts in full.
    time = 0.0f;
    call.Raise();
}

}  // namespace vexa
