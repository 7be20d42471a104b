// The squad on a hunt: it is teleported into the fan behind the player as he arrives on the hunt's field, follows him
// there, and comes home with him into the same fan when he leaves, each minion on free walkable ground.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/minions/MinionTeleportSpot.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/progression/nest/MinionManager.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

// A base of the squad alone: its root, its ground and its manager, the fan three units behind the player and ninety
// wide.
constexpr const char* kSquadBase = R"({"objects": [
    {"id": 1, "name": "Base", "components": [{"type": "VexaBaseScene"}]},
    {"id": 3, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]},
    {"id": 2, "name": "Squad", "parent": 1, "components": [{"type": "MinionManager", "fields": {
        "_teleportDistance": 3, "_teleportAngleSize": 90}}]}]})";

class HuntSquadTest : public HuntFixture {
protected:
    void SetUp() override {
        HuntFixture::SetUp();
        VexaBaseSave& base = Save::Instance().GetData<GameProgressSave>()->GetBaseSave();
        base.SetNestLevel(1);
        base.GetMinionSave(AgentType::VexaMelee).SetLevel(1);
        base.GetMinionSave(AgentType::VexaRanged).SetLevel(1);
        auto op = LoadScene("SquadBase", kSquadBase);
        ASSERT_FALSE(op->failed()) << op->error();
        auto* level = dynamic_cast<HuntTestLevel*>(The::TryLevelServices());
        ASSERT_NE(level, nullptr);
        level->base = engine::Ref<VexaBaseScene>(engine::FindObjectOfType<VexaBaseScene>());
        Frames(2);
        engine::Pathfinder::Instance()->Scan();
        manager = MinionManager::Find();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        MinionEvents::ResetForTests();
        HuntFixture::TearDown();
    }

    // Each minion within the fan's reach of the player, on a walkable cell and clear of every collider.
    void ExpectSquadBesideThePlayer(const char* where) {
        const engine::Vector3 at = player->transform().position();
        const std::vector<Minion*> squad = manager->ActiveMinions();
        ASSERT_EQ(squad.size(), 2u) << where;
        for (Minion* minion : squad) {
            const engine::Vector3 p = minion->transform().position();
            EXPECT_LE(std::hypot(p.x - at.x, p.z - at.z), 3.6f) << where << ": " << p.x << ", " << p.z;
            const engine::NearestNode node = engine::Pathfinder::Instance()->GetNearest(p);
            ASSERT_TRUE(node.found()) << where;
            EXPECT_TRUE(node.graph->node(node.node).walkable) << where << ": " << p.x << ", " << p.z;
            EXPECT_TRUE(MinionTeleportSpot::IsClear(p, &minion->transform())) << where;
        }
    }

    MinionManager* manager = nullptr;
};

TEST_F(HuntSquadTest, TheSquadArrivesWithThePlayerFollowsHimAndComesHomeWithHim) {
    ASSERT_EQ(manager->ActiveMinions().size(), 2u);
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
    EnterAndLoad(HuntType::Meat);
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    ExpectSquadBesideThePlayer("on the hunt's field");
    hunts->LeaveHunt();
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
    ExpectSquadBesideThePlayer("home");
}

}  // namespace
}  // namespace vexa::test
