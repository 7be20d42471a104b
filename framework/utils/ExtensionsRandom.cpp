#include <limits>

#include "engine/core/RandomGenerator.h"
#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// Shuffle keys come from the game's one generator, so a seed reproduces shuffles as it does every other draw.
std::uint64_t KeyHalf() {
    const std::uint64_t high = engine::RandomGenerator::Next();
    return (high << 32) | engine::RandomGenerator::Next();
}

}  // namespace

float Extensions::Randomize(const engine::Vector2& range) {
    return Random::Range(range.x, range.y);
}

int Extensions::PickRandom(const engine::Vector2Int& range) {
    // In 64 bits: range.y + 1 overflows for the largest int.
    return static_cast<int>(Random::RangeInt64(range.x, static_cast<std::int64_t>(range.y) + 1));
}

Extensions::ShuffleKey Extensions::NextShuffleKey() {
    const std::uint64_t high = KeyHalf();
    return {high, KeyHalf()};
}

}  // namespace vexa
