/*
 * Checks picking, shuffling, searching and counting helpers on lists, maps and integer ranges. Two
 * sources of randomness are in play: the game's global Random, which a seed restarts, and a
 * std::mt19937 that the caller passes to the seeded variants. Tests on either source repeat a seed
 * and compare the results, and in places the next draw too, which shows whether a call consumed
 * the expected numbers. For empty input the picks return a default value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Random.h"

namespace vexa {
namespace {

class ExtensionsPicksTest : public ::testing::Test {
protected:
    // Random keeps process-wide state that these tests seed and replace, so resetting on both
    // sides keeps one test from shaping the draws of the next.
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

enum class Tier { None = 0, Low = 1, High = 2 };

TEST_F(ExtensionsPicksTest, PickClampedClampsTheIndexAndGivesTheDefaultForAnEmptyList) {
    const std::vector<std::string> abc{"a", "b", "c"};
    const std::pair<int, const char*> cases[] = {{-5, "a"}, {0, "a"}, {1, "b"}, {2, "c"}, {7, "c"}, {INT_MAX, "c"}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(Extensions::PickClamped(abc, index), expected) << index;

    EXPECT_EQ(Extensions::PickClamped(std::vector<int>{}, 3), 0);
    EXPECT_EQ(Extensions::PickClamped(std::vector<Tier>{}, 3), Tier::None);
    EXPECT_EQ(Extensions::PickClamped(std::vector<const int*>{}, 0), nullptr);
}

// Negative indices count back from the end: -1 gives 'c'. For INT_MIN the remainder by 3 is -2,
// and adding 3 gives 1, 'b'.
TEST_F(ExtensionsPicksTest, PickModdedWrapsTheIndex) {
    const std::array<char, 3> abc{'a', 'b', 'c'};
    const std::pair<int, char> cases[] = {{0, 'a'}, {4, 'b'}, {6, 'a'}, {-1, 'c'}, {INT_MIN, 'b'}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(Extensions::PickModded(abc, index), expected) << index;
    EXPECT_EQ(Extensions::PickModded(std::vector<int>{}, 4), 0);
}

TEST_F(ExtensionsPicksTest, PickRandomWithASeedRepeatsAndWithoutOneLeavesTheGeneratorAlone) {
    std::vector<int> list(100);
    for (int i = 0; i < 100; ++i)
        list[static_cast<size_t>(i)] = i;
    const int first = Extensions::PickRandom(list, 42);
    EXPECT_EQ(Extensions::PickRandom(list, 42), first) << "the seed re-seeds the game's Random each time";

    // An empty list returns before seeding: the next draw continues the sequence of seed 7.
    Random::InitState(7);
    const float expected = Random::value();
    Random::InitState(7);
    EXPECT_EQ(Extensions::PickRandom(std::vector<int>{}, 42), 0);
    EXPECT_EQ(Random::value(), expected);

    for (int i = 0; i < 200; ++i) {
        const int picked = Extensions::PickRandom(list);
        ASSERT_GE(picked, 0);
        ASSERT_LT(picked, 100);
    }
}

TEST_F(ExtensionsPicksTest, RangePicksIncludeBothEnds) {
    std::set<int> seen;
    // With four equally likely values, the chance that 400 draws miss one is negligible, so the
    // exact set can be required.
    for (int i = 0; i < 400; ++i) {
        const int v = Extensions::PickRandom(engine::Vector2Int(3, 6));
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Extensions::PickRandom(engine::Vector2Int(INT_MAX, INT_MAX)), INT_MAX) << "the top end must not overflow";

    for (int i = 0; i < 200; ++i) {
        const float f = Extensions::Randomize({-2.0f, 2.0f});
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    // Both ends of the float draw are reachable.
    Random::SetSourceForTests([] { return 0u; });
    EXPECT_EQ(Extensions::Randomize({-2.0f, 2.0f}), -2.0f);
    Random::SetSourceForTests([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Extensions::Randomize({-2.0f, 2.0f}), 2.0f);
}

TEST_F(ExtensionsPicksTest, ShuffleGivesAPermutationAndLeavesTheSource) {
    std::vector<int> source(50);
    for (int i = 0; i < 50; ++i)
        source[static_cast<size_t>(i)] = i;
    const std::vector<int> copy = source;
    const std::vector<int> a = Extensions::Shuffle(source);
    const std::vector<int> b = Extensions::Shuffle(source);
    EXPECT_EQ(source, copy);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), source.begin(), source.end()));
    EXPECT_TRUE(std::is_permutation(b.begin(), b.end(), source.begin(), source.end()));
    EXPECT_NE(a, b) << "each call draws new keys (50! orders make a repeat practically impossible)";

    // Shuffles draw from the game's one generator: a seed gives the same order again, and the draws after it.
    Random::InitState(3);
    const std::vector<int> seeded = Extensions::Shuffle(source);
    const float after = Random::value();
    Random::InitState(3);
    EXPECT_EQ(Extensions::Shuffle(source), seeded);
    // Equal next draws mean that both shuffles left the generator at the same point.
    EXPECT_EQ(Random::value(), after);
}

TEST_F(ExtensionsPicksTest, ShuffleSeededIsAReproducibleFisherYatesPermutation) {
    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i)
        base[static_cast<size_t>(i)] = i;

    // g1 and g2 share a seed and must agree; g3 has another, which shows that the order depends on
    // the generator.
    std::mt19937 g1(99), g2(99), g3(100);
    std::vector<int> a = base, b = base, c = base;
    EXPECT_EQ(&Extensions::ShuffleSeeded(a, g1), &a) << "shuffled in place and returned";
    Extensions::ShuffleSeeded(b, g2);
    Extensions::ShuffleSeeded(c, g3);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin(), base.end()));

    // The algorithm step by step from the back: k = floor(r * n), then swap k with n - 1.
    std::mt19937 replay(99);
    std::vector<int> expected = base;
    for (size_t n = expected.size(); n > 0; --n) {
        // RandomExclusive stays below 1, so k is at most n - 1: r = 0.5 with n = 20 gives k = 10,
        // swapped with index 19. The pass with n = 1 swaps an element with itself but still draws.
        const auto k = static_cast<size_t>(Utils::RandomExclusive(replay) * static_cast<float>(n));
        std::swap(expected[k], expected[n - 1]);
    }
    EXPECT_EQ(a, expected);

    std::vector<int> empty;
    EXPECT_TRUE(Extensions::ShuffleSeeded(empty, g1).empty());
}

TEST_F(ExtensionsPicksTest, RandomSeededPicksWithTheInclusiveSeededRange) {
    const std::vector<std::string> list{"a", "b", "c"};
    // Both generators start alike and advance in step, so each pick can be predicted from the
    // index that RandomRange draws from 0 to 2, both included.
    std::mt19937 g(5), replay(5);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Extensions::RandomSeeded(list, g), list[static_cast<size_t>(Utils::RandomRange(replay, 0, 2))]);
    EXPECT_EQ(Extensions::RandomSeeded(std::vector<std::string>{}, g), "") << "empty: the default, no draw";
    // Equal raw outputs show that the empty list took nothing from g.
    EXPECT_EQ(g(), replay());
}

TEST_F(ExtensionsPicksTest, FindClosestPrefersTheHighestIndexOnTies) {
    const std::vector<engine::Vector3> points{{1, 0, 0}, {5, 0, 0}, {-1, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(Extensions::FindClosest(points, {0, 0, 0}), 2) << "index 0 and 2 tie";
    // The distances are 3.1, 0.9, 5.1 and 1.1, so index 1 wins.
    EXPECT_EQ(Extensions::FindClosest(points, {4.1f, 0, 0}), 1);
    EXPECT_EQ(Extensions::FindClosest(std::vector<engine::Vector3>{}, {0, 0, 0}), -1);
}

TEST_F(ExtensionsPicksTest, GetOrDefaultStoresTheDefaultForAMissingKey) {
    std::map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(Extensions::GetOrDefault(counts, std::string("a")), 3);
    EXPECT_EQ(Extensions::GetOrDefault(counts, std::string("b")), 0);
    EXPECT_EQ(counts.size(), 2u) << "the map grows";
    // The result is a reference into the map, so the addition changes the stored value from 0 to
    // 2.
    Extensions::GetOrDefault(counts, std::string("b")) += 2;
    EXPECT_EQ(counts["b"], 2);
}

TEST_F(ExtensionsPicksTest, IsNullOrEmptyForAbsentAndEmptyCollections) {
    const std::vector<float> empty, one{1.0f};
    const std::vector<float>* absent = nullptr;
    EXPECT_TRUE(Extensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(&one));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(one));
}

// Drains a range into a vector; a range that failed to stop would keep this loop going, so the
// limits at INT_MAX are checked through it.
std::vector<int> Collect(Extensions::IntEnumerator e) {
    std::vector<int> out;
    for (int v : e)
        out.push_back(v);
    return out;
}

// One argument counts from 0 and leaves the given number out, so 5 ends at 4; two arguments
// include both ends. A start above the end is empty, and so is a count of INT_MIN, where computing
// count - 1 would overflow.
TEST_F(ExtensionsPicksTest, IntegerRangesIncludeTheEnd) {
    EXPECT_EQ(Collect(Extensions::GetEnumerator(5)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Collect(Extensions::GetEnumerator(1, 3)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Collect(Extensions::GetEnumerator(0)).empty());
    EXPECT_TRUE(Collect(Extensions::GetEnumerator(INT_MIN)).empty());
    EXPECT_TRUE(Collect(Extensions::GetEnumerator(3, 1)).empty());
    EXPECT_EQ(Collect(Extensions::GetEnumerator(INT_MAX - 1, INT_MAX)), (std::vector<int>{INT_MAX - 1, INT_MAX}))
        << "a range to the largest int ends";
    EXPECT_EQ(Collect(Extensions::GetEnumerator(INT_MIN, INT_MIN)), (std::vector<int>{INT_MIN}));

    // The enumerator starts before its first value, so MoveNext has to succeed before Current is
    // read. At INT_MAX it cannot step past the end by incrementing, so the end has to be
    // recognised without going beyond it.
    Extensions::IntEnumerator e(INT_MAX, INT_MAX);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), INT_MAX);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext()) << "stays ended";
}

}  // namespace
}  // namespace vexa
