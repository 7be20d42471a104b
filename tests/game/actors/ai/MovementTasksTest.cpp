// The agents' movement tasks on a 12 x 8 grid whose columns x >= 8 are walled off: going to a position succeeds on
// arrival and fails short of it (also when the goal cannot be reached), going to a target ends within attack range,
// waits and charges hold the path follower and always give it back, retreats fall back toward the target at the
// graph's edge, charges end at obstacles, at the player or when their time is up, going to the tractor ends on
// arrival or fails without it or out of time, and fixing it holds the agent until time is up or the player comes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/bt/Node.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/world/UniquePoint.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"
#include "tests/game/actors/ai/AiTaskFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// The agent most tests move. Its stats come from a file that SetUp writes, so the template can be
// used only after that. The melee test swaps the tree path in this text for another, so that path
// must stay here exactly as written.
constexpr const char* kRunner = R"({"objects": [{"id": 1, "name": "Runner", "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
    {"type": "AnimationPlayer"},
    {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
    {"type": "AgentPathFollower"},
    {"type": "LocationFinderModule"},
    {"type": "HumanAgent", "fields": {"_agentType": "HumanAxe",
        "_stats": {"asset": "assets/runner_stats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_agentAnimator": {"object": 1, "component": "AgentAnimator"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_locationModule": {"object": 1, "component": "LocationFinderModule"}}}]}]})";

// The variables each task tree starts with. Task() binds `agent` and `follower`; a test sets
// `target` or `at` itself when its task reads them. ChooseRetreatPosition also writes its answer
// into `at`.
constexpr const char* kVariables = R"([{"name": "agent", "type": "SharedAgent"},
    {"name": "follower", "type": "SharedPathfinder"}, {"name": "target", "type": "SharedTarget"},
    {"name": "at", "type": "Vector3"}])";

// Distance on the ground plane; height is ignored.
float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Gives each test a runner at (1, 0, 3), a scanned grid and a wall collider. A test wraps one task
// in a tree with Task(), ticks it with Run() and reads the result as a letter: R while running, S
// for success, F for failure.
class MovementTasksTest : public AiTaskFixture {
protected:
    void SetUp() override {
        AiTaskFixture::SetUp();
        pathfinder = ScanWalledGround();
        // The same wall for the physics queries.
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        // Layer 8 is bit 256, the obstacleMask of the charge test.
        wall->SetLayer(8);
        // The centre 9.5 and width 3.8 put the near face at 9.5 - 1.9 = 7.6, the x that the tests
        // below compare with. Along z the box runs from -0.4 to 7.4, so it closes the row z = 3 on
        // which the runner starts.
        wall->transform().SetPosition({9.5f, 1, 3.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({3.8f, 2, 7.8f});
        // Written before the runner is made, since its template refers to this file. The speed of
        // 4 units a second is what the timings of the tractor test rest on.
        Write("assets/runner_stats.json", R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 10,
            "Speed": 4}}})");
        runner = MakeFrom("Runner", kRunner, {1, 0, 3});
        // A fatal failure in SetUp keeps the test body from running, so the tests use `runner` and
        // `follower` without checking them again.
        ASSERT_NE(runner, nullptr);
        follower = runner->sceneObject().GetComponent<AgentPathFollower>();
        ASSERT_NE(follower, nullptr);
    }

    // The task in a tree of the runner's, its agent and path follower bound.
    engine::bt::BehaviorTree* Task(const std::string& task) {
        // The bindings are made after the tree exists, because they fill variables declared in
        // kVariables. A task whose inputs name neither variable simply leaves them unread.
        auto* tree = MakeTask(kVariables, task, Vector3(0.0f), runner);
        tree->SetVariable("agent", runner);
        tree->SetVariable("follower", follower);
        return tree;
    }
    // Shows only that the walk has ended, not where, so callers check the position afterwards.
    void WalkUntilStopped(int limit = 600) {
        EXPECT_TRUE(PollUntil(
            "the runner has stopped", [this] { return !follower->IsMoving(); }, Poll::Frames(limit)));
    }
    Vector3 RunnerAt() const { return runner->transform().position(); }
    // The tractor boss's point, as a level places it.
    void PlaceTractorPoint(Vector3 at) {
        // The ASSERT lines return from this method only. On failure the test records it and
        // carries on in the caller, without a usable point.
        Write("templates/TractorStop.json", R"({"objects": [{"id": 1, "name": "TractorStop", "components": [
            {"type": "UniquePoint", "fields": {"_id": "TractorBoss"}}]}]})");
        auto loaded = engine::Assets::LoadTemplate("templates/TractorStop.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        engine::SceneObject* point = engine::Instantiate(**loaded);
        ASSERT_NE(point, nullptr);
        point->transform().SetPosition(at);
    }

    engine::Pathfinder* pathfinder = nullptr;
    AIAgent* runner = nullptr;
    AgentPathFollower* follower = nullptr;
};

TEST_F(MovementTasksTest, GoingToAPositionSucceedsOnArrivalAndFailsShortOfIt) {
    // With waitForDestination the task answers in each tick whether the agent has arrived: failure
    // on the way, never running. So it is run once to set off and once more after the walk.
    auto* tree = Task(R"({"kind": "GoToPosition", "inputs": {"stopDistance": 0.5, "position": {"var": "at"},
        "pathfinder": {"var": "follower"}}, "fields": {"waitForDestination": true}})");
    tree->SetVariable("at", engine::bt::VariableValue(Vector3(6, 0, 3)));
    EXPECT_EQ(Run(*tree), 'F');  // set off, not there yet
    EXPECT_TRUE(follower->IsMoving());
    WalkUntilStopped();
    EXPECT_EQ(Run(*tree), 'S');
    EXPECT_LE(Flat(RunnerAt(), {6, 0, 3}), 0.5f + 1e-3f);
}

TEST_F(MovementTasksTest, AGoalThatCannotBeReachedFailsWhereTheWalkEnds) {
    // The goal at x = 10 lies in the walled-off columns, and the path can only lead up to them.
    auto* tree = Task(R"({"kind": "GoToPosition", "inputs": {"stopDistance": 0.5, "position": [10, 0, 3],
        "pathfinder": {"var": "follower"}}, "fields": {"waitForDestination": true}})");
    EXPECT_EQ(Run(*tree), 'F');
    WalkUntilStopped();
    EXPECT_LT(RunnerAt().x, 7.6f);
    // The runner has stopped, but at least 10 - 7.6 = 2.4 from the goal, far more than the stop
    // distance of 0.5.
    EXPECT_EQ(Run(*tree), 'F');
}

TEST_F(MovementTasksTest, WithoutWaitingGoingToAPositionSucceedsAtOnceAndTheAgentWalksOn) {
    // Without waitForDestination success means only that the walk was ordered; arrival is checked
    // separately.
    auto* tree = Task(R"({"kind": "GoToPosition", "inputs": {"stopDistance": 0.2, "position": [5, 0, 6],
        "pathfinder": {"var": "follower"}}})");
    EXPECT_EQ(Run(*tree), 'S');
    WalkUntilStopped();
    EXPECT_LE(Flat(RunnerAt(), {5, 0, 6}), 0.2f + 1e-3f);
}

TEST_F(MovementTasksTest, GoingToATargetEndsWithinAttackRangeOfItsCollider) {
    auto* tree = Task(R"({"kind": "GoToTarget", "inputs": {"target": {"var": "target"},
        "pathfinder": {"var": "follower"}, "attackRange": 1.5}})");
    AiTarget* target = MakeTarget({6, 0, 6});
    tree->SetVariable("target", target);
    EXPECT_EQ(Run(*tree), 'S');
    // Unlike WalkUntilStopped, this ticks the task in every frame, and it must keep succeeding
    // both on the way and within range. With the run above that makes at most 600 ticks.
    EXPECT_TRUE(PollUntil(
        "the runner has stopped", [this] { return !follower->IsMoving(); },
        Poll::Frames(599, [&](int) { EXPECT_EQ(Run(*tree), 'S'); })));
    // Both sides are squared: the limit is 1.5 times 1.5 = 2.25.
    EXPECT_LE(target->GetSqrDistance(RunnerAt()), 1.5f * 1.5f);
}

TEST_F(MovementTasksTest, StoppingHoldsTheAgentWhereItIs) {
    // The walk is ordered directly and given 20 frames, so the stop comes in the middle of it.
    follower->GoTo({7, 0, 3}, 0.2f);
    Frames(20);
    auto* tree = Task(R"({"kind": "StopMoving", "inputs": {"pathfinder": {"var": "follower"}}})");
    EXPECT_EQ(Run(*tree), 'S');
    const Vector3 held = RunnerAt();
    Frames(30);
    EXPECT_FALSE(follower->IsMoving());
    // Compared exactly: after the stop not even a small drift is allowed.
    EXPECT_EQ(RunnerAt(), held);
}

TEST_F(MovementTasksTest, AWaitHoldsThePathFollowerAndGivesItBackWhenDoneOrCutShort) {
    auto* timed = Task(R"({"kind": "AgentWait", "inputs": {"agent": {"var": "agent"}, "waitTime": 0.1,
        "pathfinder": {"var": "follower"}}})");
    std::string letters;
    // Ticks come 0.04 s apart. The third is 0.08 s after the first, still short of 0.1, and the
    // fourth is 0.12 s after it, which gives RRRS.
    for (int i = 0; i < 4; ++i) {
        letters += Run(*timed, 0.04);
        // Checked only while running, because the tick that ends the wait also gives the follower
        // back.
        if (letters.back() == 'R') EXPECT_FALSE(follower->enabled());
    }
    EXPECT_EQ(letters, "RRRS");
    EXPECT_TRUE(follower->enabled());

    auto* forever = Task(R"({"kind": "AgentWait", "inputs": {"agent": {"var": "agent"}, "waitTime": 0.1,
        "pathfinder": {"var": "follower"}, "waitForever": true}})");
    // Twenty ticks of 0.1 s go far past the waitTime of 0.1, which waitForever must override.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Run(*forever, 0.1), 'R');
    EXPECT_FALSE(follower->enabled());
    // An aborted wait must not leave the agent unable to walk.
    forever->root()->Abort();
    EXPECT_TRUE(follower->enabled());
}

// Positions for one retreat. Only x and z of `expected` are compared.
struct RetreatCase {
    const char* label;
    Vector3 agent;
    Vector3 target;
    Vector3 expected;
};

class RetreatTest : public MovementTasksTest, public ::testing::WithParamInterface<RetreatCase> {};

// A retreat distance of 2 steps 1.3 away from the target, onto the nearest node.
TEST_P(RetreatTest, StepsAwayFromTheTargetOrTowardItAtTheGraphsEdge) {
    // Moves the runner from its usual start straight to the case's place.
    runner->transform().SetPosition(GetParam().agent);
    auto* tree = Task(R"({"kind": "ChooseRetreatPosition", "inputs": {"agent": {"var": "agent"},
        "target": {"var": "target"}, "retreatPosition": {"var": "at"}, "retreatDistance": 2}})");
    tree->SetVariable("target", MakeTarget(GetParam().target));
    EXPECT_EQ(Run(*tree), 'S');
    // The task hands its result back through the tree's `at` variable. std::get throws if the
    // variable holds another type.
    const Vector3 at = std::get<Vector3>(tree->GetVariable("at")->value());
    EXPECT_NEAR(at.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(at.z, GetParam().expected.z, 1e-4f);
}

// Open: away from the target leads to 4 + 1.3 = 5.3, and the nearest node is 5. AtTheEdge: away
// would be 0 - 1.3 = -1.3, off the graph, so the step goes toward the target to 1.3, and the
// nearest node is 1.
INSTANTIATE_TEST_SUITE_P(Cases, RetreatTest,
                         ::testing::Values(RetreatCase{"Open", {4, 0, 3}, {2, 0, 3}, {5, 0, 3}},
                                           RetreatCase{"AtTheEdge", {0, 0, 3}, {2, 0, 3}, {1, 0, 3}}),
                         [](const auto& info) { return std::string(info.param.label); });

// One way for a charge to end. `expected` is the letter of the last tick: the player ends it with
// F, the wall or the time with S.
struct ChargeCase {
    const char* label;
    float timeToFinish;
    bool playerAhead;
    char expected;
    float stopsBefore;  // the runner's x at the end stays below this
};

class ChargeTest : public MovementTasksTest, public ::testing::WithParamInterface<ChargeCase> {};

// A charge east along z = 3 at 5 units a second toward the wall at x = 7.6.
TEST_P(ChargeTest, EndsAtTheWallAtThePlayerOrWhenTimeIsUp) {
    const ChargeCase& c = GetParam();
    if (c.playerAhead) {
        engine::SceneObject* object = engine::SceneObject::Create("Player");
        // Layer 10 is bit 1024, the targetMask below; the wall answers to obstacleMask 256
        // instead.
        object->SetLayer(10);
        object->transform().SetPosition({4, 0, 3});
        object->AddComponent<engine::SphereCollider>();
        object->AddComponent<Player>();
    }
    // The direction points partly upward (y = 0.5), so the check of the height at the end shows
    // that the task keeps the charge flat.
    auto* tree = Task(std::string(R"({"kind": "ChargeToPosition", "inputs": {"agent": {"var": "agent"},
        "chargeDirection": [1, 0.5, 0], "chargeSpeed": 5, "timeToFinish": )") +
                      std::to_string(c.timeToFinish) + R"(, "targetMask": 1024, "obstacleMask": 256,
        "ignoreObstaclesTime": 0, "pathfinder": {"var": "follower"}}})");
    char result = 'R';
    // At most 300 ticks of 0.02 s, 6 s in all, which leaves room for the longest timeToFinish of
    // 5.
    EXPECT_TRUE(PollUntil(
        "the charge has ended", [&] { return result != 'R'; }, Poll::Frames(300, [&](int) {
            result = Run(*tree, 0.02);
            if (result == 'R') EXPECT_FALSE(follower->enabled());
        })));
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(follower->enabled());
    EXPECT_LT(RunnerAt().x, c.stopsBefore);
    // Starting at x = 1, the runner must have covered more than half a unit, so a charge that ends
    // at once does not pass.
    EXPECT_GT(RunnerAt().x, 1.5f);
    EXPECT_FLOAT_EQ(RunnerAt().y, 0.0f);  // the charge stays on the ground
}

// TimeIsUp covers 0.4 s times 5 = 2 units and ends near x = 3, below 3.2. In the other two cases 5
// s would allow 25 units, so the wall or the player ends the charge long before the time does.
INSTANTIATE_TEST_SUITE_P(Cases, ChargeTest,
                         ::testing::Values(ChargeCase{"IntoTheWall", 5, false, 'S', 7.6f},
                                           ChargeCase{"IntoThePlayer", 5, true, 'F', 4.0f},
                                           ChargeCase{"TimeIsUp", 0.4f, false, 'S', 3.2f}),
                         [](const auto& info) { return std::string(info.param.label); });

// The game's melee tree on a runner: it finds the enemy within aggro range, walks to it, stops in reach facing it,
// and once it dies turns to the next enemy in range.
TEST_F(MovementTasksTest, TheMeleeTreeRunsTheAgentToItsTargetAndStopsInReach) {
    CopyGameContent("trees/agents/MeleeEnemy.json");
    std::string text = kRunner;
    // 22 is the length of "trees/agents/Idle.json", so the whole path is replaced. Change the
    // number together with that path.
    text.replace(text.find("trees/agents/Idle.json"), 22, "trees/agents/MeleeEnemy.json");
    // A second agent beside the fixture's runner, which stays in the world with its idle tree.
    AIAgent* melee = MakeFrom("Melee", text, {1, 0, 1});
    ASSERT_NE(melee, nullptr);
    auto* legs = melee->sceneObject().GetComponent<AgentPathFollower>();
    // About 6.9 from the agent's start at (1, 1), centre to centre.
    AiTarget* far = MakeTarget({1, 0, 7.9f}, TargetPriority::High, 6);  // beyond aggro range 6 at the start
    AiTarget* target = MakeTarget({6, 0, 5}, TargetPriority::Medium, 6);
    // The closest of the three and of high priority, so it would be an obvious choice if the layer
    // were not taken into account.
    MakeTarget({2, 0, 1}, TargetPriority::High, 9);  // not on the enemy layer
    // Evaluated anew at each call; 1.2 is the reach, squared on both sides.
    auto inReach = [&] { return target->GetSqrDistance(melee->transform().position()) <= 1.2f * 1.2f; };
    // Both conditions are needed: the agent is already in reach while still walking its last
    // steps, and it is also not moving before it sets off.
    EXPECT_TRUE(PollUntil(
        "the melee enemy stands in reach", [&] { return inReach() && !legs->IsMoving(); }, Poll::Frames(600)));
    ASSERT_EQ(melee->CurrentTarget(), target);
    // More frames with the target still alive, to show that the agent stays put instead of setting
    // off again.
    Frames(30);
    EXPECT_FALSE(legs->IsMoving());
    EXPECT_LE(target->GetSqrDistance(melee->transform().position()), 1.2f * 1.2f);
    const Vector3 facing = melee->transform().forward();
    const Vector3 toTarget = engine::math::Normalized(target->transform().position() - melee->transform().position());
    // The dot product of the two directions on the ground; above 0.99 means facing the target to
    // within about 8 degrees.
    EXPECT_GT(facing.x * toTarget.x + facing.z * toTarget.z, 0.99f);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());

    // Damage equal to the health that is left, so one hit kills. The frames after it give the tree
    // time to drop the dead target and search again.
    target->TakeDamage(AttackInfo(target->CurrentHealth(), nullptr));
    Frames(10);
    // From where it stands now the other enemy is within aggro range.
    EXPECT_EQ(melee->CurrentTarget(), far);
}

TEST_F(MovementTasksTest, GoingToTheTractorSucceedsOnArrivalAndFailsWithoutItOrOutOfTime) {
    struct Case {
        const char* label;
        bool placed;
        float timeToStop;
        char result;
    };
    // From x = 1 at 4 units a second the point at x = 6 is more than a second away.
    const Case cases[] = {{"NoTractor", false, 10, 'F'}, {"OutOfTime", true, 0.2f, 'F'}, {"Arrives", true, 10, 'S'}};
    for (const Case& c : cases) {
        // The registry is asked first, so the third case reuses the point placed for the second.
        if (c.placed && registry->Get<UniquePoint>(false).empty()) PlaceTractorPoint({6, 0, 3});
        auto* tree = Task(std::string(R"({"kind": "GoToTractor", "inputs": {"stopDistance": 0.5, "timeToStop": )") +
                          std::to_string(c.timeToStop) + R"(, "pathfinder": {"var": "follower"}}})");
        char last = 'R';
        // Kept as an object because the number of frames it took is needed below, beside whether
        // it ended in time.
        const PollUntil ended(
            "the task has ended", [&] { return last != 'R'; }, Poll::Frames(600, [&](int) { last = Run(*tree); }));
        EXPECT_TRUE(ended) << c.label;
        const int ticks = ended.frames();
        EXPECT_EQ(last, c.result) << c.label;
        if (c.result == 'S') EXPECT_LE(Flat(RunnerAt(), {6, 0, 3}), 0.5f + 1e-3f) << c.label;
        // Accepts 12 to 16 ticks.
        if (std::string(c.label) == "OutOfTime") EXPECT_NEAR(ticks, 14, 2) << "0.2 s of frames, and one more";
        // Ends a walk that is still going, so the next case does not start with the runner under
        // way. The runner is not put back: the last case sets off from wherever the second left
        // it.
        follower->Stop();
    }
}

TEST_F(MovementTasksTest, FixingTheTractorHoldsTheAgentUntilTimeIsUpOrThePlayerComesWithinReach) {
    // The fixing clip loops, while the surprise clip plays once and lasts 2 s, longer than the
    // frames between its start and the check for it.
    Write("anim/fix_clip.json", R"({"type": "AnimationClip", "fields": {"length": 1.0, "wrapMode": "Loop"}})");
    Write("anim/fix.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/fix_clip.json"}}}})");
    Write("anim/surprise_clip.json", R"({"type": "AnimationClip", "fields": {"length": 2.0}})");
    Write("anim/surprise.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/surprise_clip.json"}}}})");
    // Loaded here for the check in each case of whether this clip is playing.
    auto surprise = engine::Assets::Load<engine::AnimationClip>("anim/surprise_clip.json");
    ASSERT_TRUE(surprise);
    struct Case {
        const char* label;
        bool player;        // a player walks up to within reach after 0.1 s
        bool otherNearest;  // something else on the player's layer stands nearer
        char result;
        bool surprised;
    };
    // All cases share one runner. The third, which expects no surprise, also requires that the
    // clip started in the second no longer plays on that layer.
    const Case cases[] = {{"TimeIsUp", false, false, 'S', false},
                          {"PlayerComes", true, false, 'S', true},
                          {"SomethingElseNearer", true, true, 'S', false}};
    for (const Case& c : cases) {
        engine::SceneObject* other = nullptr;
        // The crate stands 0.5 from the runner, nearer than the 1 unit to which the player comes,
        // and on the same layer 6. It has no Player component, so the task must not take it for
        // one.
        if (c.otherNearest) {
            other = engine::SceneObject::Create("Crate");
            other->SetLayer(6);
            other->transform().SetPosition(RunnerAt() + Vector3(0, 0, 0.5f));
            other->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        }
        engine::SceneObject* hero = engine::SceneObject::Create("Player");
        hero->SetLayer(6);
        // Starts 5 units away, well outside the attackRangeThreshold of 1.5.
        hero->transform().SetPosition(RunnerAt() + Vector3(5, 0, 0));
        hero->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        hero->AddComponent<Player>();
        auto* tree = Task(R"({"kind": "FixingTractor", "inputs": {"agent": {"var": "agent"},
            "fixAnimation": {"asset": "anim/fix.json"}, "surpriseAnimation": {"asset": "anim/surprise.json"},
            "pathfinder": {"var": "follower"}, "timeToStop": 0.5, "attackRangeThreshold": 1.5}})");
        EXPECT_EQ(Run(*tree), 'R') << c.label;
        EXPECT_FALSE(follower->enabled()) << c.label;
        char last = 'R';
        // Counts the run above, which started the task and took the hold.
        int ticks = 1;
        EXPECT_TRUE(PollUntil(
            "the task has ended", [&] { return last != 'R'; },
            Poll::Frames(99,
                         [&](int) {
                             // Moved before the task is run, so the player is within reach from
                             // this tick on, after six ticks have passed.
                             if (c.player && ticks == 6) hero->transform().SetPosition(RunnerAt() + Vector3(1, 0, 0));
                             last = Run(*tree);
                             ++ticks;
                         })))
            << c.label;
        EXPECT_EQ(last, c.result) << c.label;
        EXPECT_TRUE(follower->enabled()) << c.label;
        // Six ticks make 0.1 s, so the full 0.5 s takes about 30, while the player cuts it short
        // soon after the sixth. The limit of 20 lies between the two.
        EXPECT_EQ(ticks < 20, c.surprised) << c.label << ": cut short only by the player";
        // Layer 4 is where the surprise is expected to play.
        const engine::AnimationLayer& oneShot = runner->Animator()->AnimationPlayer()->Layers(4);
        EXPECT_EQ(oneShot.IsPlayingClip(*surprise), c.surprised) << c.label;
        // Both are removed before the next case. The player of the second case was left within
        // reach and would otherwise still be there when the third begins.
        engine::Object::Destroy(hero);
        if (other != nullptr) engine::Object::Destroy(other);
        Tick();
    }

    // Cut short by its parent, it gives the walk back.
    auto* tree = Task(R"({"kind": "FixingTractor", "inputs": {"agent": {"var": "agent"},
        "pathfinder": {"var": "follower"}, "timeToStop": 5, "attackRangeThreshold": 1.5}})");
    // With 5 s to go and no player left, the task is still running here, so only the abort below
    // can release the follower. No animations are given this time; the hold works without them.
    EXPECT_EQ(Run(*tree), 'R');
    EXPECT_FALSE(follower->enabled());
    tree->root()->Abort();
    EXPECT_TRUE(follower->enabled());
}

}  // namespace
}  // namespace vexa::test
