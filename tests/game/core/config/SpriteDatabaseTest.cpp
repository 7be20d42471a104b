// Hunt, building-action, minion-upgrade and agent-stat icons, with none for what has no icon.
#include "game/core/config/SpriteDatabase.h"

#include <string>
#include <vector>

#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class SpriteDatabaseTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        sprites = LoadAsset<SpriteDatabase>("assets/sprites.json", R"({"type": "SpriteDatabase", "fields": {
            "_huntCampIcons": {"Meat": "camp_meat", "Seeds": "camp_seeds"},
            "_huntEnemyIcons": {"Meat": "enemy_meat"},
            "_buildActionIcon": "build", "_breakPowerActionIcon": "break", "_evolutionActionIcon": "evolve",
            "_minionUpgradeIcons": {"VexaMelee": {"sprites": ["u1", "u2"]}, "Heavy": {"sprites": []}},
            "_agentStatIcons": {"Damage": "damage"}}})");
        ASSERT_NE(sprites, nullptr);
    }
    SpriteDatabase* sprites = nullptr;
};

TEST_F(SpriteDatabaseTest, HuntObjectivesShowTheIconOfTheirKindAndHuntType) {
    using Kind = SpriteDatabase::ObjectiveKind;
    struct Case {
        Kind kind;
        HuntType hunt;
        std::string icon;
    };
    const std::vector<Case> cases = {
        {Kind::DestroyCamps, HuntType::Meat, "camp_meat"},
        {Kind::DestroyCamps, HuntType::Seeds, "camp_seeds"},
        {Kind::DestroyCamps, HuntType::Circuit, ""},
        {Kind::KillEnemies, HuntType::Meat, "enemy_meat"},
        {Kind::KillEnemies, HuntType::Seeds, ""},
        {Kind::Other, HuntType::Meat, ""},
        {Kind::None, HuntType::Meat, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(static_cast<int>(c.hunt)));
        EXPECT_EQ(sprites->GetHuntObjectiveIcon(c.kind, c.hunt), c.icon);
    }
    EXPECT_EQ(sprites->GetHuntObjectiveIcon(), "");
}

TEST_F(SpriteDatabaseTest, OnlyConstructionEvolutionAndBreakPowerActionsHaveIcons) {
    using Kind = SpriteDatabase::ActionKind;
    const std::vector<std::pair<Kind, std::string>> cases = {
        {Kind::Construction, "build"},
        {Kind::EvolutionUpgrade, "evolve"},
        {Kind::BreakPowerUpgrade, "break"},
        {Kind::Other, ""},
        {Kind::None, ""},
    };
    for (const auto& [kind, icon] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(sprites->GetBuildingActionIcon(kind), icon);
    }
    EXPECT_EQ(sprites->GetBuildingActionIcon(), "");
}

TEST_F(SpriteDatabaseTest, MinionUpgradeIconsReadTheLevelIndexClamped) {
    struct Case {
        AgentType type;
        int levelIndex;
        std::string icon;
    };
    const std::vector<Case> cases = {
        {AgentType::VexaMelee, 0, "u1"},  {AgentType::VexaMelee, 1, "u2"}, {AgentType::VexaMelee, 5, "u2"},
        {AgentType::VexaMelee, -1, "u1"}, {AgentType::Heavy, 0, ""},       {AgentType::VexaRanged, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.levelIndex));
        EXPECT_EQ(sprites->GetMinionUpgradeIcon(c.type, c.levelIndex), c.icon);
    }
}

TEST_F(SpriteDatabaseTest, StatAndHuntIconsOfAbsentKeysAreEmpty) {
    EXPECT_EQ(sprites->GetAgentStatIcon(AgentStatsType::Damage), "damage");
    EXPECT_EQ(sprites->GetAgentStatIcon(AgentStatsType::Health), "");
    EXPECT_EQ(sprites->GetHuntCampIcon(HuntType::Mutagen), "");
    EXPECT_EQ(sprites->GetHuntEnemyIcon(HuntType::Meat), "enemy_meat");
}

}  // namespace
}  // namespace vexa::test
