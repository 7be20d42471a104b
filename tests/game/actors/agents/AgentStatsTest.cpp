/*
 * Checks how an agent's stats turn into numbers. A stat is looked up by type in two maps, one with
 * base values and one with growth per level, and a stat missing from either counts as 0 there. The
 * result can be read as a float or as a rounded whole number. Display names and the list of
 * multipliers per level are checked on their own, without content.
 */
#include "game/actors/agents/AgentStats.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

using Type = AgentStats::Type;

// Health grows, damage does not, speed has a half value, crit chance has growth but no base.
constexpr const char* kStats = R"({"type": "AgentStats", "fields": {
    "_statsMap": {"Health": 100, "Damage": 7, "Speed": 12.5, "Evasion": 2.5},
    "_statIncreasePerLevel": {"Health": 10, "CritChance": 0.5}}})";

class AgentStatsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Write("assets/agents/stats.json", kStats);
        auto loaded = engine::Assets::Load<AgentStats>("assets/agents/stats.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        // The record belongs to the asset store; the fixture only points at it and does not delete
        // it.
        stats = *loaded;
    }
    AgentStats* stats = nullptr;
};

// Both readings are kept side by side, because the whole number is rounded and not simply cut off.
struct StatCase {
    Type stat;
    int level;
    float asFloat;
    int asInt;
};

// Health at level 3 is 100 + 10 * (3 - 1) = 120, while levels 0 and -4 give the plain base and
// never less. Crit chance at level 4 is 0 + 0.5 * 3 = 1.5. Halves round to the even neighbour:
// 12.5 gives 12, 2.5 gives 2 and 1.5 gives 2.
TEST_F(AgentStatsTest, ValueIsBasePlusGrowthPerLevelAboveOne) {
    const StatCase cases[] = {
        {Type::Health, 0, 100.0f, 100},  {Type::Health, 1, 100.0f, 100}, {Type::Health, 3, 120.0f, 120},
        {Type::Health, -4, 100.0f, 100}, {Type::Damage, 9, 7.0f, 7},     {Type::Speed, 1, 12.5f, 12},
        {Type::Evasion, 1, 2.5f, 2},     {Type::CritChance, 0, 0.0f, 0}, {Type::CritChance, 4, 1.5f, 2},
        {Type::Agility, 5, 0.0f, 0},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.stat) << " at level " << c.level);
        EXPECT_FLOAT_EQ(stats->GetStatAsFloat(c.stat, c.level), c.asFloat);
        EXPECT_EQ(stats->GetStatAsInt(c.stat, c.level), c.asInt);
    }
}

TEST(AgentStatsNameTest, DisplayNamesAndAFallbackForUnknownValues) {
    EXPECT_EQ(AgentStats::GetStatName(Type::Health), "Health");
    EXPECT_EQ(AgentStats::GetStatName(Type::CritChance), "Crit. Chance");
    EXPECT_EQ(AgentStats::GetStatName(Type::CritPower), "Crit. Power");
    EXPECT_EQ(AgentStats::GetStatName(Type::Agility), "Agility");
    // A number outside the enum still gets a readable text.
    EXPECT_EQ(AgentStats::GetStatName(static_cast<Type>(42)), "Missing Name");
}

// Levels count from 1, so level 3 reads the third entry, 2.0. Levels below 1 read the first entry
// and those past the end the last: 99 finds -1.0, which is not positive and so gives 1. An empty
// list gives 1 as well.
TEST(AgentStatsMultiplierTest, LevelListIsClampedAndNonPositiveValuesGiveOne) {
    const AgentStats::MultiplierValueInfo empty;
    EXPECT_EQ(empty.GetMultiplierCount(), 0);
    EXPECT_FLOAT_EQ(empty.GetMultiplier(3), 1.0f);

    const AgentStats::MultiplierValueInfo info({1.5f, 0.0f, 2.0f, -1.0f});
    EXPECT_EQ(info.GetMultiplierCount(), 4);
    struct {
        int level;
        float multiplier;
    } const cases[] = {{-2, 1.5f}, {0, 1.5f}, {1, 1.5f}, {2, 1.0f}, {3, 2.0f}, {4, 1.0f}, {99, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(info.GetMultiplier(c.level), c.multiplier);
    }
    // Equality goes by the listed values, so two separately built lists match.
    EXPECT_EQ(info, AgentStats::MultiplierValueInfo({1.5f, 0.0f, 2.0f, -1.0f}));
    EXPECT_NE(info, empty);
}

}  // namespace
}  // namespace vexa::test
