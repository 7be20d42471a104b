/*
 * Forwards both draws to the shared range helpers with the engine's effects generator as their
 * source; no state is kept here.
 */
#include "framework/utils/SoundRandom.h"

#include "engine/core/RandomGenerator.h"
#include "framework/utils/RandomDraws.h"

namespace vexa {

int SoundRandom::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(
        random_draws::RangeInt64(&engine::RandomGenerator::NextForEffects, minInclusive, maxExclusive));
}

float SoundRandom::Range(float minInclusive, float maxInclusive) {
    return random_draws::RangeFloat(&engine::RandomGenerator::NextForEffects, minInclusive, maxInclusive);
}

}  // namespace vexa
