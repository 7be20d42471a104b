#include "engine/core/RandomGenerator.h"

#include <random>
#include <utility>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::mt19937& Generator() {
    // Play starts from a fresh seed; tests reset to a fixed one.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::mt19937& EffectsGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Mixed into the seed so the effects' stream never repeats the game's draws.
constexpr std::uint32_t kEffectsSalt = 0x5EFF3C75u;

std::function<std::uint32_t()>& Source() {
    static std::function<std::uint32_t()> source;
    return source;
}

const ProcessReset reset{[] { RandomGenerator::ResetForTests(); }};

}  // namespace

std::uint32_t RandomGenerator::Next() {
    return Source() ? Source()() : static_cast<std::uint32_t>(Generator()());
}

std::uint32_t RandomGenerator::NextForEffects() {
    return Source() ? Source()() : static_cast<std::uint32_t>(EffectsGenerator()());
}

void RandomGenerator::Seed(std::uint32_t seed) {
    Generator().seed(seed);
    std::seed_seq effects{seed, kEffectsSalt};
    EffectsGenerator().seed(effects);
}

void RandomGenerator::SetSourceForTests(std::function<std::uint32_t()> source) {
    Source() = std::move(source);
}

void RandomGenerator::ResetForTests() {
    Source() = nullptr;
    Seed(kTestSeed);
}

}  // namespace engine
