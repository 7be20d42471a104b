// The process's seeded random generator (MT19937): every draw of the engine and the game comes from it, so one seed
// reproduces a whole run. Sound and other effects that change nothing in play draw from a second stream seeded with
// it, so how many sounds a run plays never shifts what the game draws. It is a standard uniform random bit generator,
// so distributions can draw from it.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class RandomGenerator {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    result_type operator()() const { return Next(); }

    static std::uint32_t Next();
    // The effects' stream: never advances the game's.
    static std::uint32_t NextForEffects();
    // The same seed gives the same draws from then on, on both streams.
    static void Seed(std::uint32_t seed);

    // Tests that need an exact draw (a 0, the top of a range) replace the 32-bit source of both streams; null puts the
    // generators back.
    static void SetSourceForTests(std::function<std::uint32_t()> source);
    // Back to the fixed test seed with the generator as the source (registered with ProcessState).
    static void ResetForTests();
    static constexpr std::uint32_t kTestSeed = 12345;
};

}  // namespace engine
