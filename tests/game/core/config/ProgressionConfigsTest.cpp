// The progression configurations' level lists (evolution perks, perk values, nest levels), read with the index
// clamped and empty for an empty list, and the AI power presentation with its empty record.
#include <climits>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/core/config/AiPowersConfig.h"
#include "game/core/config/EvolutionUpgradesConfig.h"
#include "game/core/config/NestUpgradesConfig.h"
#include "game/core/config/PerkValueInfo.h"
#include "game/core/config/PlayerStatData.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A reward kind as the nest's rewards will be: authored inline by its tag.
class TestStatReward : public NestUpgrade {
public:
    SpriteRef GetIcon() const override { return "stat"; }
    std::string GetLabel() const override { return label; }
    std::string label;
    static void Reflect(engine::TypeBuilder<TestStatReward>& t) {
        t.Base<NestUpgrade>();
        t.Field("label", &TestStatReward::label);
    }
};
const engine::TypeRegistrar<TestStatReward> rewardRegistrar("TestStatReward");

using EvolutionUpgradesConfigTest = ConfigFixture;
using PerkValueInfoTest = ConfigFixture;
using NestUpgradesConfigTest = ConfigFixture;
using AiPowersConfigTest = ConfigFixture;

TEST_F(EvolutionUpgradesConfigTest, StatsOfAnEvolutionLevelAreReadClamped) {
    // Stats by number: 0 Health, 1 Damage, 2 Speed.
    auto* config = LoadAsset<EvolutionUpgradesConfig>("assets/evolution.json", R"({"type": "EvolutionUpgradesConfig",
        "fields": {"_evolutionPerks": [{"stats": [0, 1]}, {"stats": []}, {"stats": [2]}]}})");
    ASSERT_NE(config, nullptr);
    using Stats = std::vector<AgentStatsType>;
    const std::vector<std::pair<int, Stats>> cases = {
        {0, {AgentStatsType::Health, AgentStatsType::Damage}},
        {-3, {AgentStatsType::Health, AgentStatsType::Damage}},
        {1, {}},
        {2, {AgentStatsType::Speed}},
        {INT_MAX, {AgentStatsType::Speed}},
    };
    for (const auto& [index, stats] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(config->GetStatsForEvolutionLevel(index), stats);
    }
    auto* empty = LoadAsset<EvolutionUpgradesConfig>("assets/empty.json", R"({"type": "EvolutionUpgradesConfig"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->GetStatsForEvolutionLevel(0).empty());
}

TEST_F(PerkValueInfoTest, ValuesAreReadClampedAsFloats) {
    const PerkValueInfo values({10, 14, 19});
    const std::vector<std::pair<int, float>> cases = {{0, 10.0f}, {1, 14.0f}, {2, 19.0f}, {3, 19.0f}, {-1, 10.0f}};
    for (const auto& [index, value] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(values.GetValue(index), value);
    }
    EXPECT_EQ(PerkValueInfo().GetValue(0), 0.0f);
}

TEST_F(PerkValueInfoTest, PlayerStatDataHoldsTheAuthoredValues) {
    auto* data = LoadAsset<PlayerStatData>("assets/stats.json", R"({"type": "PlayerStatData",
        "fields": {"_stats": {"Health": {"_perkValue": [100, 130]}}}})");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Stats().size(), 1u);
    EXPECT_EQ(data->Stats().at(AgentStatsType::Health), PerkValueInfo({100, 130}));
}

TEST_F(NestUpgradesConfigTest, NestLevelsAreReadClampedWithTheirRewards) {
    auto* config = LoadAsset<NestUpgradesConfig>("assets/nest.json", R"({"type": "NestUpgradesConfig",
        "fields": {"_nestLevelInfos": [
            {"_squadPowerIncrease": 10, "_upgrades": [{"$type": "TestStatReward", "label": "Health"}]},
            {"_squadPowerIncrease": 15},
            {"_squadPowerIncrease": 20}]}})");
    ASSERT_NE(config, nullptr);
    const std::vector<std::pair<int, int>> cases = {{0, 10}, {1, 15}, {2, 20}, {3, 20}, {99, 20}, {-1, 10}};
    for (const auto& [index, increase] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(config->GetNestLevelInfo(index).GetSquadPowerIncrease(), increase);
    }
    const auto rewards = config->GetNestLevelInfo(0).GetNestLevelUpgrades();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->GetLabel(), "Health");
    EXPECT_EQ(rewards[0]->GetLabelColor(), engine::Color::White());
    EXPECT_TRUE(config->GetNestLevelInfo(1).GetNestLevelUpgrades().empty());

    auto* empty = LoadAsset<NestUpgradesConfig>("assets/empty.json", R"({"type": "NestUpgradesConfig"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetNestLevelInfo(0).GetSquadPowerIncrease(), 0);
    EXPECT_TRUE(empty->GetNestLevelInfo(0).GetNestLevelUpgrades().empty());
}

TEST_F(AiPowersConfigTest, ATypeWithoutAnEntryGivesAnEmptyRecord) {
    auto* config = LoadAsset<AiPowersConfig>("assets/ai.json", R"({"type": "AiPowersConfig", "fields": {
        "_aiPowerInfos": {"Red": {"icon": "flame", "name": "Flamethrower", "description": "Burns."}}}})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetAiPowerInfo(AiPowerType::Red), (AiPowerInfo{"flame", "Flamethrower", "Burns."}));
    EXPECT_EQ(config->GetAiPowerInfo(AiPowerType::Green), AiPowerInfo{});
}

}  // namespace
}  // namespace vexa::test
