/*
 * Checks the engine's random generator against std::mt19937, draw by draw. The state is static and
 * shared, with one stream for the game and another for effects, both set by Seed. A test can
 * replace the source of both streams, and ResetForTests brings back the real source and the test
 * seed.
 */
#include "engine/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::RandomGenerator;

class RandomGeneratorTest : public vexa::test::EngineFixture {};

TEST_F(RandomGeneratorTest, TestsStartFromTheTestSeedAndASeedGivesTheMt19937Sequence) {
    std::mt19937 reference(RandomGenerator::kTestSeed);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(RandomGenerator::Next(), reference());

    RandomGenerator::Seed(42);
    reference.seed(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(RandomGenerator::Next(), reference());

    // Standard distributions draw through it as through the engine it stands for.
    RandomGenerator::Seed(7);
    reference.seed(7);
    RandomGenerator generator;
    // How a distribution turns draws into numbers is up to the standard library, so the test
    // compares two equal distributions instead of fixed results.
    std::uniform_int_distribution<int> mine(0, 9), theirs(0, 9);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(mine(generator), theirs(reference));
}

TEST_F(RandomGeneratorTest, AReplacedSourceIsDrawnUntilItIsPutBackAndAResetPutsItBack) {
    RandomGenerator::Seed(3);
    std::mt19937 reference(3);
    RandomGenerator::SetSourceForTests([] { return 0xABCDu; });
    EXPECT_EQ(RandomGenerator::Next(), 0xABCDu);
    EXPECT_EQ(RandomGenerator::Next(), 0xABCDu);
    RandomGenerator::SetSourceForTests(nullptr);
    // Two draws came from the replacement, yet this one equals the reference's first: the real
    // generator stood still meanwhile.
    EXPECT_EQ(RandomGenerator::Next(), reference()) << "the generator did not move meanwhile";

    // Left in place on purpose, so that the reset alone has to remove it.
    RandomGenerator::SetSourceForTests([] { return 0u; });
    RandomGenerator::ResetForTests();
    EXPECT_EQ(RandomGenerator::Next(), std::mt19937(RandomGenerator::kTestSeed)());
}

}  // namespace

namespace {

std::vector<std::uint32_t> EffectsDraws(int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(RandomGenerator::NextForEffects());
    return draws;
}

TEST_F(RandomGeneratorTest, TheEffectsStreamFollowsTheSeedAndNeverMovesTheGamesStream) {
    RandomGenerator::Seed(42);
    const std::vector<std::uint32_t> first = EffectsDraws(5);
    RandomGenerator::Seed(42);
    std::mt19937 reference(42);
    std::vector<std::uint32_t> again;
    for (int i = 0; i < 5; ++i) {
        // Each effects draw is followed by a game draw, so a stream that disturbed the other would
        // show at the very next comparison.
        again.push_back(RandomGenerator::NextForEffects());
        EXPECT_EQ(RandomGenerator::Next(), reference()) << "effects draw " << i << " moved the game's stream";
    }
    EXPECT_EQ(again, first) << "the same seed repeats the effects' draws whatever the game drew between";

    // Both streams start from seed 42 here, so a plain second mt19937 with the same seed would
    // fail this check.
    std::mt19937 game(42);
    std::vector<std::uint32_t> gameDraws;
    for (int i = 0; i < 5; ++i)
        gameDraws.push_back(game());
    EXPECT_NE(first, gameDraws) << "the effects' stream is not a copy of the game's";
    RandomGenerator::Seed(43);
    EXPECT_NE(EffectsDraws(5), first);
}

TEST_F(RandomGeneratorTest, AReplacedSourceFeedsTheEffectsStreamTooAndAResetReseedsIt) {
    RandomGenerator::SetSourceForTests([] { return 7u; });
    EXPECT_EQ(RandomGenerator::NextForEffects(), 7u);
    RandomGenerator::ResetForTests();
    const std::vector<std::uint32_t> afterReset = EffectsDraws(3);
    // An explicit seeding must give the same three draws, which shows that the reset reseeds the
    // effects stream too.
    RandomGenerator::Seed(RandomGenerator::kTestSeed);
    EXPECT_EQ(EffectsDraws(3), afterReset);
}

}  // namespace
