// Agents walk the navigation grid: a goal snaps to the nearest walkable point, starting and stopping are told once
// each (both at once when already there), a speed area really slows the walk, and the movement part follows the
// agent's speed stat, death and revival.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/nav/LocalAvoidance.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentMovementComponent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/LocationFinderModule.h"
#include "game/actors/agents/VexaAgent.h"
#include "game/actors/animation/AnimationLooper.h"
#include "game/actors/animation/MovementAnimator.h"
#include "game/core/world/IPointOfInterestProvider.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// A minion whose level the test sets.
class LevelledAgent : public VexaAgent {
public:
    // Level() hands this out as it stands, so a new value reaches the stats only when something
    // asks again, as LevelUp() does.
    int level = 0;
    int Level() const override { return level; }
    static void Reflect(engine::TypeBuilder<LevelledAgent>& t) { t.Base<VexaAgent>(); }
};

namespace {

// The name must match the "type" of the agent component in kRunner, since content finds its
// component types by their registered names.
const engine::TypeRegistrar<LevelledAgent> levelledRegistrar("LevelledAgent");

using engine::Vector3;

// Distance over the ground. Height is left out, so a difference in y between an agent and its goal
// does not count against the stop distance.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Speed 2 at levels 0 and 1, one more for each level above.
constexpr const char* kStats = R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 10, "Speed": 2},
    "_statIncreasePerLevel": {"Speed": 1}}})";

// Object 1 carries the agent and its parts; the movement part sits on the child "Legs" and reaches
// back to its parent's components by object id and component name. The tree is authored disabled,
// so the walks in these tests come from their own GoTo calls.
constexpr const char* kRunner = R"({"objects": [{"id": 1, "name": "Runner", "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
    {"type": "AnimationPlayer"},
    {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
    {"type": "AgentPathFollower"},
    {"type": "LocalAvoidance"},
    {"type": "LocationFinderModule"},
    {"type": "LevelledAgent", "fields": {
        "_stats": {"asset": "assets/runner_stats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_agentAnimator": {"object": 1, "component": "AgentAnimator"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_rvoController": {"object": 1, "component": "LocalAvoidance"},
        "_locationModule": {"object": 1, "component": "LocationFinderModule"},
        "_movementAnimationData": {"asset": "assets/runner_movement.json"}}}]}]})";

// One runner on the walled grid, at level 0 and standing at (1, 0, 1), with the follower's started
// and stopped events recorded in the order they are told.
class AgentMovementTest : public AgentFixture {
protected:
    // The order matters: the base fixture first, then the grid the follower searches, then the
    // asset files, and the runner last, because its template names those files by path.
    void SetUp() override {
        AgentFixture::SetUp();
        pathfinder = ScanWalledGround();
        Write("assets/runner_stats.json", kStats);
        Write("assets/anim/idle.json", R"({"type": "AnimationClip", "fields": {"length": 0.5}})");
        Write("assets/anim/run.json", R"({"type": "AnimationClip"})");
        // Standing and running are the two ends of one blend: parameter 0 gives the idle clip and
        // 1 gives the run clip.
        Write("assets/runner_movement.json", R"({"type": "MovementAnimationData", "fields": {
            "_animationSpeed": 2, "_movementTransition": {"animations": [
                {"clip": {"asset": "assets/anim/idle.json"}, "threshold": 0},
                {"clip": {"asset": "assets/anim/run.json"}, "threshold": 1}]}}})");
        runner = dynamic_cast<LevelledAgent*>(MakeFrom("Runner", kRunner, {1, 0, 1}));
        ASSERT_NE(runner, nullptr);
        follower = runner->sceneObject().GetComponent<AgentPathFollower>();
        // The movement part is on the child object, so a search of the runner's own object alone
        // would not find it.
        movement = runner->sceneObject().GetComponentInChildren<AgentMovementComponent>();
        // Listening starts once the runner is made, so the tests count from an empty list.
        follower->StartedMoving.Add(this, [this] { events.push_back("started"); });
        follower->StoppedMoving.Add(this, [this] { events.push_back("stopped"); });
    }

    // Frames until the follower stops, at most `limit`.
    void WalkUntilStopped(int limit = 600) {
        // Sixty frames make one second here, so the default 600 frames let a runner at speed 2
        // cover about 20 units, more than any walk in these tests. A walk that never ends fails
        // the expectation instead of hanging the test.
        EXPECT_TRUE(PollUntil(
            "the runner has stopped", [this] { return !follower->IsMoving(); }, Poll::Frames(limit)));
    }

    engine::Pathfinder* pathfinder = nullptr;
    LevelledAgent* runner = nullptr;
    AgentPathFollower* follower = nullptr;
    AgentMovementComponent* movement = nullptr;
    // Filled by the two listeners from SetUp. Comparing the whole list checks the order and the
    // number of the events together.
    std::vector<std::string> events;
};

TEST_F(AgentMovementTest, AGoalInsideTheWallWalksToTheNearestWalkablePointAndStopsOnce) {
    follower->GoTo({10, 0, 3}, 0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(follower->IsMoving());
    // Snapped onto the last open column, not left inside the wall.
    EXPECT_LE(follower->destination().x, 7.5f + 1e-4f);
    // Only x is moved by the snap: the nearest open point lies straight beside the goal, so z
    // stays at 3.
    EXPECT_NEAR(follower->destination().z, 3.0f, 1e-4f);
    WalkUntilStopped();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_FALSE(follower->IsMoving());
    // The stop distance is measured to the snapped destination. The goal asked for, at x = 10,
    // stays at least 2.5 away from it and could never be reached within 0.2.
    EXPECT_LE(Flat(follower->position(), follower->destination()), 0.2f + 1e-3f);
    EXPECT_EQ(follower->Speed(), 0.0f);
    // Half a second at rest must not tell the stop a second time.
    Frames(30);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AgentMovementTest, AGoalWithinTheStopDistanceStartsAndStopsInTheSameCall) {
    // The runner stands at (1, 0, 1), 0.5 from the goal and inside the stop distance of 1. No
    // frame runs before the check, so both events have to come from within GoTo itself.
    follower->GoTo({1.5f, 0, 1}, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_FALSE(follower->IsMoving());
    Frames(10);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AgentMovementTest, StopAlwaysTellsAndReachingTheTargetTellsOnlyWhileMoving) {
    // Nothing is moving yet. Stop() tells all the same, while the TargetReached() after it stays
    // silent, which leaves a single event.
    follower->Stop();
    follower->TargetReached();
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});
    follower->GoTo({6, 0, 1}, 0.2f);
    Frames(10);
    follower->TargetReached();
    // The first call ended the walk, so this second one finds the follower at rest and adds no
    // event.
    follower->TargetReached();
    EXPECT_EQ(events, (std::vector<std::string>{"stopped", "started", "stopped"}));
    // The comparison below is exact: a follower told that it has arrived must not drift at all,
    // even though its goal is still some way off.
    const Vector3 held = follower->position();
    Frames(30);
    EXPECT_EQ(follower->position(), held);
}

TEST_F(AgentMovementTest, ASpeedMultiplierSlowsTheWalkItselfAndTheReportedSpeed) {
    EXPECT_EQ(follower->maxSpeed(), 2.0f);  // the Speed stat at level 0
    follower->GoTo({7, 0, 1}, 0.2f);
    Tick();  // the path arrives
    // Set while the path is already being walked, so the change has to reach a walk in progress
    // and not just the next GoTo.
    follower->SetSpeedMultiplier(0.5f);
    Tick();
    const Vector3 start = follower->position();
    Frames(60);
    // Speed 2 times 0.5 is 1 unit a second, and 60 frames are one second, so about 1 unit is
    // covered. Measuring the position as well as Speed() catches a multiplier that changes only
    // the reported number.
    EXPECT_NEAR(Flat(follower->position(), start), 1.0f, 0.05f);
    EXPECT_NEAR(follower->Speed(), 1.0f, 1e-3f);
    // The multiplier is kept apart from the maximum, which still shows the plain stat; the reset
    // can therefore return to 2 without reading the stats again.
    EXPECT_EQ(follower->maxSpeed(), 2.0f);
    follower->ResetSpeedMultiplier();
    Tick();
    const Vector3 fast = follower->position();
    Frames(60);
    // Both stretches together use a little over 3 of the 6 units to the goal, so the walk cannot
    // end in the middle of a measurement.
    EXPECT_NEAR(Flat(follower->position(), fast), 2.0f, 0.05f);
    EXPECT_NEAR(follower->Speed(), 2.0f, 1e-3f);
}

TEST_F(AgentMovementTest, ANewGoalWhileASearchIsPendingStillEndsAtTheNewGoal) {
    follower->GoTo({6, 0, 6}, 0.2f);
    // No frame has passed since the first GoTo, so its search has no result yet. A late answer to
    // it must not replace the path to the new goal.
    follower->GoTo({1, 0, 6}, 0.2f);
    WalkUntilStopped();
    EXPECT_LE(Flat(follower->position(), {1, 0, 6}), 0.2f + 1e-3f);
    // Each GoTo tells a start, but the goal that was replaced tells no stop: starts and stops do
    // not have to pair up.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "stopped"}));
}

TEST_F(AgentMovementTest, TheRemainingPathIsZeroWhileStaleThenWhatIsLeftToWalk) {
    follower->GoTo({7, 0, 1}, 0.2f);
    // A length of 0 therefore does not mean that the runner has arrived; IsMoving() answers that.
    EXPECT_EQ(follower->GetCurrentPathLength(), 0.0f);  // the search is pending
    Tick();
    // The way from x = 1 to x = 7 is straight, hence 6 units. One second at speed 2 then takes off
    // 2 and leaves 4.
    EXPECT_NEAR(follower->GetCurrentPathLength(), 6.0f, 1e-3f);
    Frames(60);
    EXPECT_NEAR(follower->GetCurrentPathLength(), 4.0f, 0.05f);
}

TEST_F(AgentMovementTest, TheMovementPartWiresTheTreeTheIdleLoopAndTheBlend) {
    // The tree variables must hold the runner's own components, because the tree's tasks reach the
    // follower and the location module through these names.
    EXPECT_EQ(TreeObject(*runner, "c_AIPathfinder"), follower);
    EXPECT_EQ(TreeObject(*runner, "c_LocationModule"), runner->GetModule(Module::Type::FindWhereToGo));
    engine::AnimationPlayer* player = runner->Animator()->AnimationPlayer();
    ASSERT_NE(movement->IdleLooper(), nullptr);
    ASSERT_NE(movement->IdleLooper()->State(), nullptr);
    EXPECT_TRUE(movement->IdleLooper()->State()->IsPlaying());
    // The idle loop has a layer of its own, apart from layer 1, where the movement blend plays.
    EXPECT_EQ(movement->IdleLooper()->State()->Layer()->Index(), AgentMovementComponent::kIdleLayer);
    follower->GoTo({7, 0, 1}, 0.2f);
    // Checked before a frame has run: the blend is put on its layer by the start of the walk
    // itself.
    EXPECT_NE(player->Layers(1).CurrentState(), nullptr);
    Frames(30);
    // After half a second of walking the parameter has left 0, the idle end of the blend, and is
    // on its way to the run clip.
    EXPECT_GT(movement->Animator()->CurrentParameter(), 0.0f);
}

TEST_F(AgentMovementTest, DeathStopsTheWalkAndTheIdleLoopAndARevivalStartsThemAgain) {
    follower->GoTo({7, 0, 1}, 0.2f);
    Frames(10);
    Kill(*runner);
    // Death reaches three parts: the follower, the avoidance and the idle loop. With the follower
    // off, the path it still had no longer moves the body, as the unchanged position below shows.
    EXPECT_FALSE(follower->enabled());
    EXPECT_FALSE(runner->sceneObject().GetComponent<engine::LocalAvoidance>()->enabled());
    EXPECT_FALSE(movement->IdleLooper()->State()->IsPlaying());
    const Vector3 fallen = follower->position();
    Frames(30);
    EXPECT_EQ(follower->position(), fallen);
    runner->ReviveVexaAgent();
    EXPECT_TRUE(follower->enabled());
    EXPECT_TRUE(runner->sceneObject().GetComponent<engine::LocalAvoidance>()->enabled());
    EXPECT_TRUE(movement->IdleLooper()->State()->IsPlaying());
}

TEST_F(AgentMovementTest, ALevelUpChangesTheWalkingSpeedAtOnceAndTeleportDropsThePath) {
    runner->level = 3;
    runner->LevelUp();
    // Level 3 gives 2 + 1 * (3 - 1) = 4. No frame runs between LevelUp() and this check, so the
    // new speed has to be set within the call.
    EXPECT_EQ(follower->maxSpeed(), 4.0f);
    follower->GoTo({7, 0, 1}, 0.2f);
    // The search needs this frame to answer; without it there would be no path for Teleport() to
    // drop.
    Tick();
    runner->Teleport({3, 0, 5}, {0, 0, 1});
    EXPECT_EQ(follower->position(), Vector3(3, 0, 5));
    // A path kept from before the jump would lead the runner away from a place where it no longer
    // stands.
    EXPECT_FALSE(follower->hasPath());
}

TEST_F(AgentMovementTest, TheLocationModuleAnswersTheAgentsPointOfInterest) {
    auto* finder = dynamic_cast<LocationFinderModule*>(runner->GetModule(Module::Type::FindWhereToGo));
    ASSERT_NE(finder, nullptr);
    // With no provider set, the answer is the runner's own position, here the place where it was
    // made.
    EXPECT_EQ(finder->GetLocation(), Vector3(1, 0, 1));
    // The point lies away from the runner, so it cannot be mistaken for the fallback to the
    // runner's own position.
    class Fixed : public IPointOfInterestProvider {
    public:
        Vector3 GetPointOfInterest() override { return {9, 0, 9}; }
    };
    runner->SetPointOfInterestProvider(std::make_shared<Fixed>());
    // The same module gives the new answer, so the provider is asked at the time of the call and
    // not remembered from the start.
    EXPECT_EQ(finder->GetLocation(), Vector3(9, 0, 9));
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

// The movement part outlives the follower it was wired to. The calls after the destruction are the
// ones that, in the tests above, lead to the follower's speed, path or enabled state. There is no
// expectation: the test passes by getting through each call, and through the destruction of the
// runner itself, without a crash.
TEST_F(AgentMovementTest, AFollowerDestroyedBeforeItsMovementPartLeavesThePartHarmless) {
    follower->GoTo({7, 0, 1}, 0.2f);
    Frames(5);
    engine::Object::Destroy(follower);
    Frames(5);
    runner->LevelUp();
    runner->Teleport({2, 0, 2}, {1, 0, 0});
    Kill(*runner);
    runner->ReviveVexaAgent();
    engine::Object::Destroy(&runner->sceneObject());
    Tick();
}

}  // namespace
}  // namespace vexa::test
