// The game's random draws: integers, floats, points in the unit circle, re-seeding. Every unseeded draw of the
// framework and the game goes through it to the engine's one generator, so a seed reproduces a whole run.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"

namespace vexa {

class Random {
public:
    // An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static std::int64_t RangeInt64(std::int64_t minInclusive, std::int64_t maxExclusive);
    // A float between the two bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both included.
    static float value();
    // A point inside the unit circle (uniform over its area).
    static engine::Vector2 insideUnitCircle();

    // Re-seeds the generator: the same seed gives the same draws from then on.
    static void InitState(int seed);

    // Tests that need an exact draw (a 0, the top of a range) replace the 32-bit source; null puts the generator
    // back. Tests start from this seed.
    static void SetSourceForTests(std::function<std::uint32_t()> source);
    static constexpr int kTestSeed = static_cast<int>(engine::RandomGenerator::kTestSeed);
};

}  // namespace vexa
