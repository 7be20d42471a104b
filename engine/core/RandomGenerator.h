// The process's one seeded random generator (MT19937): every draw of the engine and the game comes from it, so one
// seed reproduces a whole run. It is a standard uniform random bit generator, so distributions can draw from it.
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
    // The same seed gives the same draws from then on.
    static void Seed(std::uint32_t seed);

    // Tests that need an exact draw (a 0, the top of a range) replace the 32-bit source; null puts the generator
    // back.
    static void SetSourceForTests(std::function<std::uint32_t()> source);
    // Back to the fixed test seed with the generator as the source (registered with ProcessState).
    static void ResetForTests();
    static constexpr std::uint32_t kTestSeed = 12345;
};

}  // namespace engine
