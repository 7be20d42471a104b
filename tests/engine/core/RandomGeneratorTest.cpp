#include "engine/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <random>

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
    EXPECT_EQ(RandomGenerator::Next(), reference()) << "the generator did not move meanwhile";

    RandomGenerator::SetSourceForTests([] { return 0u; });
    RandomGenerator::ResetForTests();
    EXPECT_EQ(RandomGenerator::Next(), std::mt19937(RandomGenerator::kTestSeed)());
}

}  // namespace
