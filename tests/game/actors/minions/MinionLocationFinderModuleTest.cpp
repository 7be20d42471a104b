// A living minion goes where the squad sends it (the player while the squad follows him, else its spot); a dead
// one stays where it fell.
#include "game/actors/minions/MinionLocationFinderModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/player/Player.h"
#include "game/core/level/MinionEvents.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

// Puts one VexaMelee minion at (3, 0, 1) and a player at (9, 0, 6), far enough apart that the
// place GetLocation returns tells which rule chose it. The move source, the follow requests and
// the save are static state shared with other tests, so TearDown clears them before the base
// fixture goes. Each test sets just the part of that state it needs and then asks the finder
// directly, with no frames run.
class MinionLocationFinderModuleTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        Save::ResetSave();
        Write("assets/MinionStats.json", R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 40}}})");
        std::string text = AgentTemplate("Minion", "Minion", R"({"type": "MinionLocationFinderModule"},)",
                                         R"("_agentType": "VexaMelee",)");
        // The shared template text names the grunts' stats; the swap points it at the file written
        // above, with 40 health.
        text = Replaced(text, "assets/agents/GruntStats.json", "assets/MinionStats.json");
        minion = MakeFrom("Minion", text, {3, 0, 1});
        ASSERT_NE(minion, nullptr);
        finder = dynamic_cast<MinionLocationFinderModule*>(minion->GetModule(Module::Type::FindWhereToGo));
        ASSERT_NE(finder, nullptr);
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        // The player exists but is not given to the level here, so a test can look at the answer
        // before and after that happens.
        player->transform().SetPosition({9, 0, 6});
    }

    void TearDown() override {
        // A test's source may hold a reference to one of its own locals, as the one filling asked
        // does, so it must not outlive the test.
        MinionLocationFinderModule::SetMoveLocationSource(nullptr);
        MinionEvents::ResetForTests();
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    AIAgent* minion = nullptr;
    MinionLocationFinderModule* finder = nullptr;
    Player* player = nullptr;
};

TEST_F(MinionLocationFinderModuleTest, ALivingMinionGoesWhereTheSquadSendsItsType) {
    std::vector<AgentType> asked;
    MinionLocationFinderModule::SetMoveLocationSource([&asked](AgentType type, engine::Vector3) {
        asked.push_back(type);
        return engine::Vector3(-2, 0, 5);
    });
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(-2, 0, 5));
    EXPECT_EQ(asked, std::vector<AgentType>{AgentType::VexaMelee});
}

TEST_F(MinionLocationFinderModuleTest, ADeadMinionStaysWhereItFell) {
    // The source and the follow request both offer another destination, so an answer of (3, 0, 1)
    // shows that being dead overrules them.
    MinionLocationFinderModule::SetMoveLocationSource([](AgentType, engine::Vector3) { return engine::Vector3(-2); });
    MinionEvents::AddFollowPlayerRequest();
    Kill(*minion);
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(3, 0, 1));
}

TEST_F(MinionLocationFinderModuleTest, WithoutASquadAFollowingMinionGoesToThePlayerElseStays) {
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(3, 0, 1));
    MinionEvents::AddFollowPlayerRequest();
    // Followed only once the level has a player.
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(3, 0, 1));
    level->player = engine::Ref<Player>(player);
    EXPECT_TRUE(MinionLocationFinderModule::IsFollowingPlayer());
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(9, 0, 6));
    MinionEvents::RemoveFollowPlayerRequest();
    // The level still has its player; taking back the request alone is enough to make the minion
    // stay.
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(3, 0, 1));
}

}  // namespace
}  // namespace vexa::test
