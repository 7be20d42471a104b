#include "framework/utils/RandomDraws.h"

namespace vexa::random_draws {

std::int64_t RangeInt64(Source next, std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned arithmetic: the span of two int64 values can exceed the signed range.
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
    std::uint64_t offset;
    if (span <= (std::uint64_t{1} << 32)) {
        offset = (static_cast<std::uint64_t>(next()) * span) >> 32;
    } else {
        const std::uint64_t high = next();
        const std::uint64_t low = next();
        offset = ((high << 32) | low) % span;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + offset);
}

float UnitInclusive(Source next) {
    // 24 random bits spread over [0, 1] so that both ends can be drawn.
    return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RangeFloat(Source next, float minInclusive, float maxInclusive) {
    const float t = UnitInclusive(next);
    if (t >= 1.0f) return maxInclusive;  // exact at the top, whatever the rounding of the blend
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace vexa::random_draws
