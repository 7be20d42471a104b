// Squad power from the saved nest and minion levels with the configured increases, and AI power from the saved AI
// levels with the remote power per level.
#include <climits>
#include <string>
#include <vector>

#include "framework/save/Save.h"
#include "game/core/config/AiPowerCalculator.h"
#include "game/core/config/SquadPowerCalculator.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Save data is reached through one shared instance, so it is reset on both sides of a test:
// before, to start from known levels, and after, to leave none behind for other suites.
class PowerFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Save::ResetSave();
    }
    void TearDown() override {
        // Done before the base tears down, in the reverse order of SetUp.
        Save::ResetSave();
        ConfigFixture::TearDown();
    }
    // Resources with the nest increases given and minion descriptions of VexaMelee (4 per level) and VexaRanged
    // (3 per level); Heavy has none.
    void StartWithNest(const std::string& increases) {
        // The increases are pasted between the brackets of a JSON array, so they must be objects
        // separated by commas; an empty string gives an empty list. Files are written from the
        // innermost reference outwards, and the resources that lead to them come last.
        Write("assets/nest.json",
              R"({"type": "NestUpgradesConfig", "fields": {"_nestLevelInfos": [)" + increases + "]}}");
        Write("assets/global.json",
              R"({"type": "GlobalConfigs", "fields": {"_nestUpgrades": {"asset": "assets/nest.json"}}})");
        Write("assets/melee.json", R"({"type": "MinionInfo", "fields": {"_squadPowerIncreasePerLevel": 4}})");
        Write("assets/ranged.json", R"({"type": "MinionInfo", "fields": {"_squadPowerIncreasePerLevel": 3}})");
        Write("assets/units.json", R"({"type": "UnitsDatabase", "fields": {"_minionInfos": {
            "VexaMelee": {"asset": "assets/melee.json"}, "VexaRanged": {"asset": "assets/ranged.json"}}}})");
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_globalConfigs": {"asset": "assets/global.json"}, "_unitsDatabase": {"asset": "assets/units.json"}}})");
        ASSERT_NE(resources, nullptr);
        // The calculators take no resources as an argument; they find them through the services
        // registered here.
        StartGameServices(resources);
    }
    // Returns a reference into the live save, so a level set through it is what the next
    // calculation reads.
    static VexaBaseSave& Base() { return Save::Instance().GetData<GameProgressSave>()->GetBaseSave(); }
};

using SquadPowerCalculatorTest = PowerFixture;
using AiPowerCalculatorTest = PowerFixture;

TEST_F(SquadPowerCalculatorTest, EachNestLevelAddsItsIncreaseAndTheLastRepeats) {
    StartWithNest(R"({"_squadPowerIncrease": 10}, {"_squadPowerIncrease": 15}, {"_squadPowerIncrease": 20})");
    // Levels beyond the list repeat the last increase: level 5 gives 10 + 15 + 20 + 20 + 20 = 85.
    // Zero and negative levels add nothing.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 10}, {2, 25}, {3, 45}, {5, 85}, {-2, 0}};
    for (const auto& [nestLevel, power] : cases) {
        SCOPED_TRACE(nestLevel);
        Base().SetNestLevel(nestLevel);
        EXPECT_EQ(SquadPowerCalculator::GetCurrentSquadPower(), power);
    }
    // An edited save must not loop for ages nor overflow.
    Base().SetNestLevel(INT_MAX);
    // The true sum is far beyond an int, and the result stops at INT_MAX instead of wrapping
    // round.
    EXPECT_EQ(SquadPowerCalculator::GetCurrentSquadPower(), INT_MAX);
}

TEST_F(SquadPowerCalculatorTest, MinionsAddTheirShareForEveryLevelAboveTheFirst) {
    StartWithNest("");
    struct Case {
        AgentType type;
        int level;
        int offset;
        int share;
    };
    // The share is (level + offset - 1) times the increase of the type, and not below zero. Melee
    // at level 3 with offset 1 gives 3 * 4 = 12, and ranged at level 4 gives 3 * 3 = 9. Melee at
    // level 0 would come to -4 and gives 0.
    const std::vector<Case> cases = {
        {AgentType::VexaMelee, 0, 0, 0},  {AgentType::VexaMelee, 1, 0, 0}, {AgentType::VexaMelee, 3, 0, 8},
        {AgentType::VexaMelee, 3, 1, 12}, {AgentType::VexaMelee, 1, 1, 4}, {AgentType::VexaMelee, 2, -1, 0},
        {AgentType::VexaRanged, 4, 0, 9}, {AgentType::Heavy, 5, 0, 0},  // no minion description
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " level " + std::to_string(c.level) + " + " +
                     std::to_string(c.offset));
        Base().GetMinionSave(c.type).SetLevel(c.level);
        EXPECT_EQ(SquadPowerCalculator::GetMinionSquadPower(c.type, c.offset), c.share);
    }
}

TEST_F(SquadPowerCalculatorTest, TheSquadPowerSumsNestAndMinionsAndNeverGoesBelowZero) {
    // The second increase is negative so that the total can fall below zero.
    StartWithNest(R"({"_squadPowerIncrease": 10}, {"_squadPowerIncrease": -40})");
    Base().GetMinionSave(AgentType::VexaMelee).SetLevel(3);   // 8
    Base().GetMinionSave(AgentType::VexaRanged).SetLevel(2);  // 3
    Base().SetNestLevel(1);
    // 10 from the nest, 8 from melee and 3 from ranged.
    EXPECT_EQ(SquadPowerCalculator::GetCurrentSquadPower(), 21);
    Base().SetNestLevel(2);
    // The sum is -19 and is raised to 0.
    EXPECT_EQ(SquadPowerCalculator::GetCurrentSquadPower(), 0);  // 10 - 40 + 11
    EXPECT_EQ(SquadPowerCalculator::GetSquadPowerFromDebug(), 0);
}

TEST_F(SquadPowerCalculatorTest, WithoutResourcesNothingCounts) {
    // StartWithNest is not called here. The saved levels would count if there were increases to
    // multiply them by, but without resources both results are 0.
    Base().SetNestLevel(3);
    Base().GetMinionSave(AgentType::VexaMelee).SetLevel(4);
    EXPECT_EQ(SquadPowerCalculator::GetCurrentSquadPower(), 0);
    EXPECT_EQ(SquadPowerCalculator::GetMinionSquadPower(AgentType::VexaMelee, 0), 0);
}

TEST_F(AiPowerCalculatorTest, SavedAiLevelsTimesThePowerPerLevel) {
    PlayerSave* player = Save::Instance().GetData<PlayerSave>();
    ASSERT_NE(player, nullptr);
    // The reset in SetUp leaves no AI levels.
    EXPECT_EQ(AiPowerCalculator::GetCurrentAiPower(), 0);
    player->SetAiPower(AiPowerType::Green, 2);
    player->SetAiPower(AiPowerType::Red, 1);
    EXPECT_EQ(AiPowerCalculator::GetCurrentAiPower(), 3);  // remote default: 1 per level
    Remote::Config().aiPowerPerAiLevel = 5;
    // Three saved levels times 5. The new remote value is used by the next call, with no step in
    // between to refresh anything.
    EXPECT_EQ(AiPowerCalculator::GetCurrentAiPower(), 15);
    player->SetAiPower(AiPowerType::Yellow, INT_MAX);
    // The levels alone already exceed an int when added up, before the factor of 5, and the result
    // is held at INT_MAX.
    EXPECT_EQ(AiPowerCalculator::GetCurrentAiPower(), INT_MAX);
}

}  // namespace
}  // namespace vexa::test
