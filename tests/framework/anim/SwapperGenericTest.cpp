#include "framework/anim/SwapperGeneric.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "framework/utils/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

// Records what the base hands over, so the pick itself is what the tests see.
class RecordingSwapper : public vexa::SwapperGeneric<int> {
public:
    std::vector<int> seen;

protected:
    void HandleSwap(const int& value) override { seen.push_back(value); }
};

using SwapperGenericTest = vexa::test::EngineFixture;

TEST_F(SwapperGenericTest, AnIndexOutsideTheOptionsIsClampedToThem) {
    struct Case {
        int index;
        int option;
    } cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 12}, {7, 12}, {INT_MAX, 12}, {-2, 10}, {-5, 10}, {INT_MIN, 10}};
    for (const auto& c : cases) {
        RecordingSwapper swapper;
        swapper.Options() = {10, 11, 12};
        swapper.Swap(c.index);
        EXPECT_EQ(swapper.seen, std::vector<int>{c.option}) << "index " << c.index;
    }
}

TEST_F(SwapperGenericTest, MinusOnePicksUniformlyAmongTheOptions) {
    vexa::Random::InitState(vexa::Random::kTestSeed);
    RecordingSwapper swapper;
    swapper.Options() = {10, 11, 12};
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i)
        swapper.Swap(-1);
    std::map<int, int> counts;
    for (int v : swapper.seen)
        ++counts[v];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [option, count] : counts) {
        EXPECT_NEAR(count, kDraws / 3, kDraws / 20) << "option " << option;
    }
}

TEST_F(SwapperGenericTest, NoOptionsHandOverTheDefaultValue) {
    for (int index : {-1, 0, 5}) {
        RecordingSwapper swapper;
        swapper.Swap(index);
        EXPECT_EQ(swapper.seen, std::vector<int>{0}) << "index " << index;
        EXPECT_EQ(swapper.OptionsCount(), 0);
    }
}

}  // namespace
