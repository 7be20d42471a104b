#include "framework/utils/Random.h"

#include <utility>

namespace vexa {
namespace {

std::uint32_t Next() {
    return engine::RandomGenerator::Next();
}

// 24 random bits spread over [0, 1] so that both ends can be drawn.
float UnitInclusive() {
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(RangeInt64(minInclusive, maxExclusive));
}

std::int64_t Random::RangeInt64(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned arithmetic: the span of two int64 values can exceed the signed range.
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
    std::uint64_t offset;
    if (span <= (std::uint64_t{1} << 32)) {
        offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    } else {
        const std::uint64_t high = Next();
        const std::uint64_t low = Next();
        offset = ((high << 32) | low) % span;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = UnitInclusive();
    if (t >= 1.0f) return maxInclusive;  // exact at the top, whatever the rounding of the blend
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() {
    return UnitInclusive();
}

engine::Vector2 Random::insideUnitCircle() {
    for (;;) {
        const engine::Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

void Random::InitState(int seed) {
    engine::RandomGenerator::Seed(static_cast<std::uint32_t>(seed));
}

void Random::SetSourceForTests(std::function<std::uint32_t()> source) {
    engine::RandomGenerator::SetSourceForTests(std::move(source));
}

}  // namespace vexa
