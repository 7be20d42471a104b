#include <limits>
#include <random>

#include "engine/core/ProcessState.h"
#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// Shuffle keys come from their own generator so that shuffling leaves the draws of the game's Random alone.
std::mt19937_64& KeyGenerator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

const engine::ProcessReset reset{[] { KeyGenerator().seed(Random::kTestSeed); }};

}  // namespace

float Extensions::Randomize(const engine::Vector2& range) {
    return Random::Range(range.x, range.y);
}

int Extensions::PickRandom(const engine::Vector2Int& range) {
    // In 64 bits: range.y + 1 overflows for the largest int.
    return static_cast<int>(Random::RangeInt64(range.x, static_cast<std::int64_t>(range.y) + 1));
}

Extensions::ShuffleKey Extensions::NextShuffleKey() {
    const std::uint64_t high = KeyGenerator()();
    return {high, KeyGenerator()()};
}

}  // namespace vexa
