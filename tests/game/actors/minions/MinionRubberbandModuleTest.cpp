// A minion of the following squad that the camera does not see jumps along its own path to just outside the view
// and, a long way behind, runs faster; it does nothing while the squad stays home, while it is seen or during a hunt.
#include "game/actors/minions/MinionRubberbandModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/BoxCollider.h"
#include "framework/save/Save.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/minions/MinionTeleportSpot.h"
#include "game/actors/player/Player.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/game/actors/minions/MinionCameraRig.h"

namespace vexa::test {
namespace {

// Speed 2; catch-up past 3 units of path, at most 1 unit a second, and the teleport.
constexpr const char* kMinion = R"({"objects": [{"id": 1, "name": "Minion", "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
    {"type": "AnimationPlayer"},
    {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
    {"type": "AgentPathFollower"},
    {"type": "LocalAvoidance"},
    {"type": "MinionLocationFinderModule"},
    {"type": "MinionRubberbandModule", "fields": {
        "_minion": {"object": 1, "component": "Minion"}, "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_useRubberbanding": true, "_rubberBandThreshold": 3, "_staticSpeed": 5, "_useTeleport": true}},
    {"type": "Minion", "fields": {"_agentType": "VexaMelee",
        "_stats": {"asset": "assets/MinionStats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_agentAnimator": {"object": 1, "component": "AgentAnimator"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_rvoController": {"object": 1, "component": "LocalAvoidance"},
        "_locationModule": {"object": 1, "component": "MinionLocationFinderModule"}}}]}]})";

class MinionRubberbandModuleTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        Save::ResetSave();
        Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(AgentType::VexaMelee).SetLevel(1);
        ScanWalledGround();
        Write("assets/MinionStats.json",
              R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 40, "Speed": 2}}})");
        Write("templates/Cameras.json", kMinionCameras);
        camera = MakeMainCamera(*level);
        ASSERT_NE(camera, nullptr);
        // Looking straight down from 1 unit up: it sees x -1..3 with the minion's margin and -0.4..2.4 with the
        // path's, across z 1.5..5.5.
        camera->transform().SetPosition({1, 1, 3.5f});
        camera->transform().SetEulerAngles({90, 0, 0});
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        player->transform().SetPosition({0.5f, 0, 3.5f});
        level->player = engine::Ref<Player>(player);
        minion = dynamic_cast<Minion*>(MakeFrom("Minion", kMinion, {6.5f, 0, 3.5f}));
        ASSERT_NE(minion, nullptr);
        module = minion->sceneObject().GetComponent<MinionRubberbandModule>();
        follower = minion->sceneObject().GetComponent<AgentPathFollower>();
    }

    void TearDown() override {
        MinionEvents::ResetForTests();
        HuntState::ResetForTests();
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    // Sent toward the player, with its path found.
    void SendToPlayer() {
        follower->GoTo(player->transform().position(), 0.1f);
        Frames(2);
        bool stale = true;
        std::vector<engine::Vector3> path;
        follower->GetRemainingPath(path, stale);
        ASSERT_FALSE(stale);
        ASSERT_GE(path.size(), 2u);
    }

    engine::Camera* camera = nullptr;
    Player* player = nullptr;
    Minion* minion = nullptr;
    MinionRubberbandModule* module = nullptr;
    AgentPathFollower* follower = nullptr;
};

TEST_F(MinionRubberbandModuleTest, AnUnseenMinionJumpsAlongItsPathToJustOutsideTheView) {
    ASSERT_FALSE(module->IsSeenByCamera());
    SendToPlayer();
    module->TeleportMinion();
    const engine::Vector3 at = minion->transform().position();
    // Out of the path's view, but within one cell of it, still on the open ground of its row.
    EXPECT_FALSE(Utils::IsPointVisibleByCamera(at, *camera, 0.2f));
    EXPECT_GT(at.x, 2.4f);
    EXPECT_LE(at.x, 3.5f);
    EXPECT_NEAR(at.z, 3.5f, 0.6f);
    EXPECT_NEAR(minion->GetLookDirection().x, -1.0f, 0.2f);
}

TEST_F(MinionRubberbandModuleTest, NoJumpWhenItsOwnPositionIsAlreadyInViewOrItHasNoPath) {
    // No path yet: nowhere to jump.
    module->TeleportMinion();
    EXPECT_FLOAT_EQ(minion->transform().position().x, 6.5f);
    // Standing where the path's margin already sees it.
    minion->Teleport({2.2f, 0, 3.5f}, {-1, 0, 0});
    SendToPlayer();
    const engine::Vector3 before = minion->transform().position();
    module->TeleportMinion();
    EXPECT_EQ(minion->transform().position(), before);
}

TEST_F(MinionRubberbandModuleTest, NoJumpOntoGroundBuiltOverSinceThePathWasFound) {
    SendToPlayer();
    // A building now covers the row just outside the view: the path found before it no longer counts.
    engine::Pathfinder::Instance()->SetUnwalkable(engine::Bounds{{3, 0.5f, 3.5f}, {0.6f, 2, 8}});
    module->TeleportMinion();
    const engine::Vector3 at = minion->transform().position();
    EXPECT_GT(at.x, 3.5f) << at.x << "," << at.z;
    EXPECT_TRUE(engine::Pathfinder::Instance()->GetNearestWalkable(at).found());
}

TEST_F(MinionRubberbandModuleTest, NoJumpIntoACrateThatStandsOnThePathJustOutsideTheView) {
    SendToPlayer();
    // The grid does not see it (it is no obstacle of the scan), but a body put there would stand inside it.
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform().SetPosition({3, 0.5f, 3.5f});
    crate->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1, 1.2f});
    module->TeleportMinion();
    const engine::Vector3 at = minion->transform().position();
    EXPECT_TRUE(MinionTeleportSpot::IsClear(at, &minion->transform())) << at.x << "," << at.z;
    EXPECT_GT(at.x, 3.6f) << at.x << "," << at.z;
    EXPECT_LT(at.x, 6.5f) << at.x << "," << at.z;
    EXPECT_FALSE(Utils::IsPointVisibleByCamera(at, *camera, 0.2f));
}

TEST_F(MinionRubberbandModuleTest, FarBehindItRunsAtTheCatchUpSpeedAndCloseAtItsOwn) {
    SendToPlayer();
    ASSERT_GT(follower->GetCurrentPathLength(), 3.0f);
    // While the squad stays home a long way behind changes nothing.
    module->UpdateCurrentSpeed();
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 2.0f);
    MinionEvents::AddFollowPlayerRequest();
    module->UpdateCurrentSpeed();
    // The smaller of length x 1 and the cap of 1.
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 1.0f);
    minion->Teleport({1.5f, 0, 3.5f}, {-1, 0, 0});
    SendToPlayer();
    ASSERT_LE(follower->GetCurrentPathLength(), 3.0f);
    module->UpdateCurrentSpeed();
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 2.0f);
}

TEST_F(MinionRubberbandModuleTest, ANewPathStillBeingSearchedKeepsTheCatchUpSpeed) {
    SendToPlayer();
    MinionEvents::AddFollowPlayerRequest();
    module->UpdateCurrentSpeed();
    ASSERT_FLOAT_EQ(follower->maxSpeed(), 1.0f);
    // The player moved on: the minion asks for a new path, answered next frame.
    follower->GoTo(player->transform().position() + engine::Vector3(0, 0, 0.5f), 0.1f);
    ASSERT_TRUE(follower->pathPending());
    module->UpdateCurrentSpeed();
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 1.0f) << "still far behind, not close by";
    // A fresh short path brings its own speed back.
    minion->Teleport({1.5f, 0, 3.5f}, {-1, 0, 0});
    SendToPlayer();
    module->UpdateCurrentSpeed();
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 2.0f);
}

TEST_F(MinionRubberbandModuleTest, WithTheStaticSpeedOnFarBehindItRunsAtThatSpeed) {
    auto* fast = dynamic_cast<Minion*>(MakeFrom(
        "FastMinion", Replaced(kMinion, R"("_staticSpeed": 5,)", R"("_staticSpeed": 5, "_useStaticSpeed": true,)"),
        {6.5f, 0, 2.5f}));
    ASSERT_NE(fast, nullptr);
    auto* fastFollower = fast->sceneObject().GetComponent<AgentPathFollower>();
    fastFollower->GoTo(player->transform().position(), 0.1f);
    Frames(2);
    ASSERT_GT(fastFollower->GetCurrentPathLength(), 3.0f);
    MinionEvents::AddFollowPlayerRequest();
    fast->sceneObject().GetComponent<MinionRubberbandModule>()->UpdateCurrentSpeed();
    EXPECT_FLOAT_EQ(fastFollower->maxSpeed(), 5.0f);
}

TEST_F(MinionRubberbandModuleTest, ThePhysicsStepCatchesUpOnlyWhileTheSquadFollowsAndNoHuntIsBeingEntered) {
    SendToPlayer();
    // Staying home: no jump.
    module->FixedUpdate();
    EXPECT_GT(minion->transform().position().x, 3.0f);
    MinionEvents::AddFollowPlayerRequest();
    HuntState::EnteringHunt.Raise();
    module->FixedUpdate();
    EXPECT_GT(minion->transform().position().x, 3.0f);
    HuntState::HuntExited.Raise();
    module->FixedUpdate();
    EXPECT_LE(minion->transform().position().x, 3.5f);
}

}  // namespace
}  // namespace vexa::test
