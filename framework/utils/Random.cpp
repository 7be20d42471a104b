/*
 * Passes each draw to the shared range arithmetic in random_draws, with the engine's generator as
 * its source. Seeding and replacing the source act on that same generator, so they affect all
 * these draws.
 */
#include "framework/utils/Random.h"

#include <utility>

#include "framework/utils/RandomDraws.h"

namespace vexa {

int Random::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(RangeInt64(minInclusive, maxExclusive));
}

std::int64_t Random::RangeInt64(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return random_draws::RangeInt64(&engine::RandomGenerator::Next, minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return random_draws::RangeFloat(&engine::RandomGenerator::Next, minInclusive, maxInclusive);
}

float Random::value() {
    return random_draws::UnitInclusive(&engine::RandomGenerator::Next);
}

engine::Vector2 Random::insideUnitCircle() {
    for (;;) {
        const engine::Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points of the square outside the circle are thrown away, about one in five, so a call
        // takes a varying number of draws from the generator.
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
