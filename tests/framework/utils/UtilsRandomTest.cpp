/*
 * Checks the random, reachability and enum helpers of Utils. Helpers that take a generator are
 * driven by a locally seeded std::mt19937, so their draws repeat exactly. The others draw from the
 * shared Random state, which a test reseeds with InitState or replaces by a constant source to
 * reach the extreme draws. The weighted tests also count logged errors through the fixture, so a
 * stray or repeated message fails them as surely as a wrong outcome.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/reflect/EnumRegistrar.h"
#include "framework/utils/Random.h"
#include "framework/utils/Utils.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

// The values are declared out of numeric order and Alias repeats Body's 2, so that sorting and
// removal of duplicates both show in the result.
enum class UtilsTestSlot : int { Invalid = -1, Head = 0, Body = 2, Tail = 1, Alias = 2 };
const engine::EnumRegistrar<UtilsTestSlot> slot("UtilsTestSlot", {{"Invalid", UtilsTestSlot::Invalid},
                                                                  {"Head", UtilsTestSlot::Head},
                                                                  {"Body", UtilsTestSlot::Body},
                                                                  {"Tail", UtilsTestSlot::Tail},
                                                                  {"Alias", UtilsTestSlot::Alias}});
// Has no registrar on purpose: its value list must come back empty.
enum class UtilsUnregistered { A, B };

class UtilsRandomTest : public test::EngineFixture {};

TEST_F(UtilsRandomTest, RandomRangeIncludesBothBoundsAndFollowsTheSeed) {
    std::mt19937 g(1);
    std::set<int> seen;
    // With 500 draws over ten values, a value that never appears points to a bound being left out
    // rather than to chance.
    for (int i = 0; i < 500; ++i) {
        const int v = Utils::RandomRange(g, 0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        seen.insert(v);
        ASSERT_EQ(Utils::RandomRange(g, 3, 3), 3);
    }
    EXPECT_EQ(seen.size(), 10u);

    // Twin generators with one seed: b supplies the raw outputs that a's calls are expected to
    // use. They stay in step only while a call takes exactly one output, so an extra draw inside
    // RandomRange breaks the comparison.
    std::mt19937 a(77), b(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Utils::RandomRange(a, -50, 50), -50 + static_cast<int>((b() >> 1) % 101)) << "31 bits rem the span";

    EXPECT_EQ(Utils::RandomRange(g, 5, 2), 5) << "an empty range gives min";
    const int wide = Utils::RandomRange(g, INT_MIN, INT_MAX);  // the span does not fit an int
    EXPECT_GE(wide, INT_MIN);
}

TEST_F(UtilsRandomTest, RandomExclusiveStaysBelowOne) {
    std::mt19937 g(3);
    for (int i = 0; i < 1000; ++i) {
        const float r = Utils::RandomExclusive(g);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    // Output 746 of seed 10694 is at least 2^32 - 128, so its product with 2^-32 rounds to 1 in single precision.
    std::mt19937 probe(10694);
    // Skips 745 outputs so that the next one is number 746. Floats just below 1 are 2^-24 apart,
    // so 1 - 2^-25 (128 / 2^32) is a tie and rounds up to 1.
    probe.discard(745);
    // The copy confirms the precondition without using up the output that RandomExclusive has to
    // receive.
    std::mt19937 peek = probe;
    ASSERT_GE(peek(), 0xFFFFFF80u);
    EXPECT_LT(Utils::RandomExclusive(probe), 1.0f);
}

TEST_F(UtilsRandomTest, WeightedRandomDrawsOnlyPositiveWeights) {
    const std::vector<std::string> two{"first", "second"};
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(Utils::WeightedRandom<std::string>({0, 5}, two), "second");

    // About 500 firsts are expected with a standard deviation near 16, so the limits lie more than
    // nine deviations away and still catch a lopsided choice.
    int firsts = 0;
    for (int i = 0; i < 1000; ++i)
        firsts += Utils::WeightedRandom<std::string>({1, 1}, two) == "first" ? 1 : 0;
    EXPECT_GT(firsts, 350);
    EXPECT_LT(firsts, 650);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

TEST_F(UtilsRandomTest, WeightedRandomNeverDrawsAZeroWeightAtTheEdgesOfTheDraw) {
    const std::vector<std::string> outcomes{"a", "b", "c"};
    // A draw of exactly 0 belongs to the first drawable outcome, not to the last (weight 0) one.
    Random::SetSourceForTests([] { return 0u; });
    // Comparing the draw with the running sum by "not greater" would stop at "a", since 0 is not
    // greater than its weight 0.
    EXPECT_EQ(Utils::WeightedRandom<std::string>({0, 5, 0}, outcomes), "b");
    EXPECT_EQ(Utils::WeightedRandom<std::string>({2, 5, 0}, outcomes), "a");
    // A draw of exactly the total belongs to the last drawable outcome.
    Random::SetSourceForTests([] { return 0xFFFFFFFFu; });
    // 0.1f + 0.2f is rounded, so a draw at the total may miss the running sum by a hair; it must
    // still not slip through to "c".
    EXPECT_EQ(Utils::WeightedRandom<std::string>({0.1f, 0.2f, 0}, outcomes), "b");
    EXPECT_EQ(Utils::WeightedRandom<std::string>({-4, 1, 0}, outcomes), "b") << "a negative weight counts as 0";
    // No drawable outcome: the last one, as before.
    EXPECT_EQ(Utils::WeightedRandom<std::string>({0, 0, 0}, outcomes), "c");
}

TEST_F(UtilsRandomTest, WeightedRandomWithMismatchedSizesLogsAndUsesTheShorterLength) {
    const std::vector<std::string> two{"first", "second"};
    // The third weight has no outcome and is dropped, which leaves {0, 1}. Were the 100 still part
    // of the total, most draws would fall past "second".
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Utils::WeightedRandom<std::string>({0, 1, 100}, two), "second");
    // One message for each of the 50 calls: the error is not limited to the first time.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 50);
    EXPECT_EQ(Logged(engine::LogType::Error).front(), "WeightedRandom() : weights and outcomes are different sizes.");
    ClearLog();
    // Two empty lists have equal sizes and log nothing. The single error counted below comes from
    // the next call, one weight against no outcome.
    EXPECT_EQ(Utils::WeightedRandom<std::string>({}, {}), "") << "empty: the default";
    EXPECT_EQ(Utils::WeightedRandom<int>({1}, {}), 0);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(UtilsRandomTest, WeightedRandomIndexFollowsIntegerWeights) {
    // Without a positive weight the index is 0, unlike WeightedRandom, which falls back to the
    // last outcome. An empty list gives 0 too, so callers must check for emptiness before
    // indexing.
    EXPECT_EQ(Utils::WeightedRandomIndex(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(Utils::WeightedRandomIndex(std::vector<int>{}), 0);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Utils::WeightedRandomIndex(std::vector<int>{0, 3, 0}), 1);
        ASSERT_EQ(Utils::WeightedRandomIndex(std::vector<int>{-5, 0, 2}), 2);
        // These weights add up to 4294967295, which overflows an int; the sum has to be kept in a
        // wider type.
        const int big = Utils::WeightedRandomIndex(std::vector<int>{INT_MAX, INT_MAX, 1});
        ASSERT_GE(big, 0);
        ASSERT_LE(big, 2);
    }
}

TEST_F(UtilsRandomTest, CoinFlipAndAnnulusPoints) {
    std::set<bool> flips;
    for (int i = 0; i < 100; ++i)
        flips.insert(Utils::CoinFlip());
    EXPECT_EQ(flips.size(), 2u);

    for (int i = 0; i < 300; ++i) {
        // The ring lies in the XZ plane, so its radius is measured from x and z. The small
        // tolerance allows for float rounding at the rims.
        const engine::Vector3 p = Utils::RandomPointInAnnulusVector3(2, 3);
        ASSERT_EQ(p.y, 0.0f);
        const float r = std::hypot(p.x, p.z);
        ASSERT_GE(r, 2.0f - 1e-4f);
        ASSERT_LE(r, 3.0f + 1e-4f);
    }
}

TEST_F(UtilsRandomTest, TheSameSeedGivesTheSameDraws) {
    Random::InitState(2024);
    const engine::Vector2 a = Utils::RandomPointInAnnulus(1, 4);
    const bool coin = Utils::CoinFlip();
    // Reseeding rewinds the shared state. The draws must then be repeated in the same order,
    // because each one moves the state on for the next.
    Random::InitState(2024);
    EXPECT_EQ(Utils::RandomPointInAnnulus(1, 4), a);
    EXPECT_EQ(Utils::CoinFlip(), coin);
}

TEST_F(UtilsRandomTest, HasConnectionUnlessTheNetworkIsNotReachable) {
    const std::pair<engine::NetworkReachability, bool> cases[] = {
        {engine::NetworkReachability::NotReachable, false},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reachability, expected] : cases) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(Utils::HasConnection(), expected) << static_cast<int>(reachability);
    }
}

// Read as unsigned, -1 becomes the largest value, so the order is 0, 1, 2, -1.
TEST_F(UtilsRandomTest, GetEnumValuesOrdersByUnsignedValue) {
    using S = UtilsTestSlot;
    EXPECT_EQ(Utils::GetEnumValues<S>(), (std::vector<S>{S::Head, S::Tail, S::Body, S::Invalid}))
        << "-1 last, the alias once";
    // The argument names values to leave out, not values to return.
    EXPECT_EQ(Utils::GetEnumValues<S>({S::Tail, S::Invalid}), (std::vector<S>{S::Head, S::Body}));
    EXPECT_TRUE(Utils::GetEnumValues<UtilsUnregistered>().empty());
}

}  // namespace
}  // namespace vexa
