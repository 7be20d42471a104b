/*
 * Checks that SoundRandom draws from a sequence of its own, so playing sounds cannot shift the
 * numbers the game gets from Random. Random::InitState restarts both sequences, and a source
 * installed on Random feeds both classes.
 */
#include "framework/utils/SoundRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/utils/Random.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

class SoundRandomTest : public test::EngineFixture {};

// Each call moves the game's sequence on, so two calls agree only if the seed is set again before
// the second.
std::vector<int> GamePicks(int count) {
    std::vector<int> picks;
    for (int i = 0; i < count; ++i)
        picks.push_back(Random::Range(0, 1000));
    return picks;
}

TEST_F(SoundRandomTest, SoundsDrawsLeaveTheGamesDrawsWhereTheyWere) {
    Random::InitState(5);
    const std::vector<int> quiet = GamePicks(6);
    Random::InitState(5);
    std::vector<int> heard;
    for (int i = 0; i < 50; ++i) {
        heard.push_back(SoundRandom::Range(0, 4));
        SoundRandom::Range(0.9f, 1.1f);
    }
    EXPECT_EQ(GamePicks(6), quiet);
    // The sound draws are not a copy of the game's, and they repeat with the seed.
    Random::InitState(5);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i) {
        again.push_back(SoundRandom::Range(0, 4));
        SoundRandom::Range(0.9f, 1.1f);
    }
    EXPECT_EQ(again, heard);
    EXPECT_NE(std::vector<int>(heard.begin(), heard.begin() + 6), GamePicks(6));
}

TEST_F(SoundRandomTest, ItsRangesMatchTheGamesForTheSameBits) {
    // [2, 7) holds five values: 0x80000000 is half of the 32-bit range, and 2 + floor(0.5 * 5) =
    // 4. All bits set stays just below 5 and gives 6, so the int end is excluded while the float
    // end is reached.
    const struct {
        std::uint32_t bits;
        int pick;     // from [2, 7)
        float pitch;  // from [0.5, 1.5]
    } cases[] = {{0u, 2, 0.5f}, {0xFFFFFFFFu, 6, 1.5f}, {0x80000000u, 4, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        // The source returns the same bits on every call, so the draws below can be compared
        // although they follow one another.
        Random::SetSourceForTests([bits = c.bits] { return bits; });
        EXPECT_EQ(SoundRandom::Range(2, 7), c.pick);
        EXPECT_EQ(SoundRandom::Range(2, 7), Random::Range(2, 7));
        EXPECT_NEAR(SoundRandom::Range(0.5f, 1.5f), c.pitch, 1e-6f);
    }
    Random::SetSourceForTests(nullptr);
    EXPECT_EQ(SoundRandom::Range(3, 3), 3) << "an empty range gives its start";
}

}  // namespace
}  // namespace vexa
