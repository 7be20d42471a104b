// The agents' targeting tasks: the search picks by priority, then by distance to the collider, skips what cannot be
// hit and searches only once per interval; losing, taking and facing a target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/ai/AiTaskFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// The names declared here are the ones the task texts bind through var, so a rename has to be made
// in both places.
constexpr const char* kSearchVariables =
    R"([{"name": "target", "type": "SharedTarget"}, {"name": "agent", "type": "SharedAgent"}])";
// An interval of 0 lets the very first run search, so one call to Run already gives the final S or
// F.
constexpr const char* kSearch = R"({"kind": "LookForTarget", "inputs": {"agent": {"var": "agent"},
    "target": {"var": "target"}, "range": 6, "layerToCheck": 9}, "fields": {"searchInterval": 0}})";

struct Candidate {
    TargetPriority priority;
    float x;  // distance of the centre from the searcher; colliders have radius 0.5
    bool dead = false;
};

struct SearchCase {
    const char* label;
    std::vector<Candidate> candidates;
    int picked;  // index into candidates, -1 for none
};

class LookForTargetTest : public AiTaskFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(LookForTargetTest, PicksTheHighestPriorityThenTheNearest) {
    // The agent stands 50 units from the line of candidates, far beyond the range of 6. They can
    // only be found if the distance is measured from the searcher and not from the agent.
    AIAgent* agent = MakeGrunt({0, 0, -50});
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(kSearchVariables, kSearch);
    tree->SetVariable("agent", agent);
    std::vector<AiTarget*> made;
    int targeted = 0;
    for (const Candidate& c : GetParam().candidates) {
        AiTarget* t = MakeTarget({c.x, 0, 0}, c.priority);
        // A hit for exactly the current health kills the target before the counter below is
        // attached.
        if (c.dead) t->TakeDamage(AttackInfo(t->CurrentHealth(), nullptr));
        // One counter serves all candidates, so the final 1 also rules out that a second,
        // passed-over target was told.
        t->BecameTargeted.Add(this, [&targeted] { ++targeted; });
        made.push_back(t);
    }
    const int picked = GetParam().picked;
    EXPECT_EQ(Run(*tree), picked < 0 ? 'F' : 'S');
    Target* expected = picked < 0 ? nullptr : made[static_cast<std::size_t>(picked)];
    EXPECT_EQ(tree->GetVariable("target")->object(), expected);
    EXPECT_EQ(agent->CurrentTarget(), expected);
    EXPECT_EQ(targeted, picked < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookForTargetTest,
    ::testing::Values(SearchCase{"Nothing", {}, -1},
                      SearchCase{"NearerOfTwoMedium", {{TargetPriority::Medium, 3}, {TargetPriority::Medium, 2}}, 1},
                      SearchCase{"HighOverNearerMedium",
                                 {{TargetPriority::Medium, 1}, {TargetPriority::High, 4}, {TargetPriority::Medium, 2}},
                                 1},
                      SearchCase{"LowOnlyAlone", {{TargetPriority::Low, 1}, {TargetPriority::Medium, 5}}, 1},
                      SearchCase{"LowWhenNothingElse", {{TargetPriority::Low, 3}, {TargetPriority::Low, 1.5f}}, 1},
                      SearchCase{"DeadSkipped", {{TargetPriority::High, 1, true}, {TargetPriority::Low, 3}}, 1},
                      SearchCase{"OnlyDead", {{TargetPriority::High, 1, true}}, -1},
                      SearchCase{"OutOfRange", {{TargetPriority::High, 7}}, -1}),
    [](const auto& info) { return std::string(info.param.label); });

// The first three runs gather 0.02, 0.04 and 0.06 s, and the fourth finds the 0.05 s passed and
// searches. No agent is bound, which shows that the search can do without one.
TEST_F(AiTaskFixture, TheSearchRunsOncePerIntervalAndKeepsRunningInBetween) {
    auto* tree = MakeTask(kSearchVariables, R"({"kind": "LookForTarget", "inputs": {"target": {"var": "target"},
        "range": 6, "layerToCheck": 9}, "fields": {"searchInterval": 0.05}})");
    MakeTarget({2, 0, 0});
    std::string letters;
    for (int i = 0; i < 8; ++i)
        letters += Run(*tree, 0.02);
    // Three frames of 0.02 s reach the interval; the timer then starts from 0 again.
    EXPECT_EQ(letters, "RRRSRRRS");
}

// Two runs gather 0.02 s and the third searches, so the expected letters depend on the length of
// the physics step and move if that is changed.
TEST_F(AiTaskFixture, TheSearchIntervalIsOnePhysicsStepUnlessAuthored) {
    auto* tree = MakeTask(kSearchVariables, R"({"kind": "LookForTarget", "inputs": {"target": {"var": "target"},
        "range": 6, "layerToCheck": 9}})");
    MakeTarget({2, 0, 0});
    EXPECT_EQ(Run(*tree, 0.01), 'R');
    EXPECT_EQ(Run(*tree, 0.01), 'R');
    EXPECT_EQ(Run(*tree, 0.01), 'S');
}

TEST_F(AiTaskFixture, LosingATargetClearsItOnceAndFailsWithNoneToLose) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(kSearchVariables, R"({"kind": "LoseTarget", "inputs": {"agent": {"var": "agent"},
        "target": {"var": "target"}}})");
    tree->SetVariable("agent", agent);
    AiTarget* target = MakeTarget({2, 0, 0});
    // The agent's own target and the tree variable are separate, so both are filled to see that
    // the task clears both.
    agent->SetTarget(target);
    tree->SetVariable("target", target);
    EXPECT_EQ(Run(*tree), 'S');
    EXPECT_EQ(tree->GetVariable("target")->object(), nullptr);
    EXPECT_EQ(agent->CurrentTarget(), nullptr);
    EXPECT_EQ(Run(*tree), 'F');
}

TEST_F(AiTaskFixture, TheTasksThatNeedThePlayerFailWithoutOne) {
    const char* variables = R"([{"name": "player", "type": "SharedPlayer"}, {"name": "target", "type": "SharedTarget"},
        {"name": "at", "type": "Vector3"}])";
    // The order matters: the checks after the loop pick tasks by index, 0 for targeting and 2 for
    // the random position.
    const std::vector<std::string> tasks = {
        R"({"kind": "TargetPlayer", "inputs": {"player": {"var": "player"}, "target": {"var": "target"}}})",
        R"({"kind": "SetPlayerPosition", "inputs": {"player": {"var": "player"}, "position": {"var": "at"}}})",
        R"({"kind": "SetRandomPositionNearPlayer", "inputs": {"player": {"var": "player"}, "position": {"var": "at"}}})"};
    Player* player = engine::SceneObject::Create("Player")->AddComponent<Player>();
    player->transform().SetPosition({4, 0, 4});
    for (const std::string& task : tasks) {
        auto* tree = MakeTask(variables, task);
        // The same tree runs first with the player variable unset and then set, so the player is
        // the one difference between F and S.
        EXPECT_EQ(Run(*tree), 'F') << task;
        tree->SetVariable("player", player);
        EXPECT_EQ(Run(*tree), 'S') << task;
    }
    auto* targeting = MakeTask(variables, tasks[0]);
    targeting->SetVariable("player", player);
    Run(*targeting);
    EXPECT_EQ(targeting->GetVariable("target")->object(), player);
    // Without a graph the nearest walkable point is the point itself: 2 to 3 units from the player, on the ground.
    auto* near = MakeTask(variables, tasks[2]);
    near->SetVariable("player", player);
    // The position is random, so it is drawn 20 times and each draw has to fall inside the ring.
    for (int i = 0; i < 20; ++i) {
        Run(*near);
        const Vector3 at = std::get<Vector3>(near->GetVariable("at")->value());
        const float distance = std::hypot(at.x - 4.0f, at.z - 4.0f);
        EXPECT_GE(distance, 2.0f - 1e-4f);
        EXPECT_LE(distance, 3.0f + 1e-4f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
    }
}

struct DistanceCase {
    float squaredDistance;
    char expected;
};

class MinDistanceTest : public AiTaskFixture, public ::testing::WithParamInterface<DistanceCase> {};

// A minimum distance of 10 asks for a squared distance to the collider of at least 65.
TEST_P(MinDistanceTest, MeasuresToTheColliderWithAMargin) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(kSearchVariables, R"({"kind": "MinDistanceCheck", "inputs": {"agent": {"var": "agent"},
        "target": {"var": "target"}, "minimumDistance": 10}})");
    tree->SetVariable("agent", agent);
    EXPECT_EQ(Run(*tree), 'F');  // no target
    // The half unit is the radius of the target's collider, so the case's distance runs to its
    // surface: for 65.2 the root is about 8.07 and the centre goes to about 8.57.
    tree->SetVariable("target", MakeTarget({std::sqrt(GetParam().squaredDistance) + 0.5f, 0, 0}));
    EXPECT_EQ(Run(*tree), GetParam().expected);
}

// 65.2 and 64.5 lie close on both sides of the limit; 65 itself could be rounded to either side by
// taking the root and squaring again. 65.2 also shows the margin, as 8.07 is short of the authored
// 10.
INSTANTIATE_TEST_SUITE_P(Cases, MinDistanceTest,
                         ::testing::Values(DistanceCase{65.2f, 'S'}, DistanceCase{64.5f, 'F'}, DistanceCase{100, 'S'},
                                           DistanceCase{1, 'F'}));

TEST_F(AiTaskFixture, LookingAtTheTargetTurnsAtMostTheRotationSpeed) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    const char* variables = R"([{"name": "target", "type": "SharedTarget"}, {"name": "agent", "type": "SharedAgent"},
        {"name": "instant", "type": "Bool"}])";
    auto* tree = MakeTask(variables, R"({"kind": "LookAtTarget", "inputs": {"target": {"var": "target"},
        "agent": {"var": "agent"}, "rotationSpeed": 1, "instant": {"var": "instant"}}})",
                          Vector3(0.0f), agent);
    tree->SetVariable("agent", agent);
    // Without a target it succeeds and stays as it is.
    EXPECT_EQ(Run(*tree, 0.5), 'S');
    EXPECT_NEAR(agent->transform().forward().z, 1.0f, 1e-4f);
    // The target lies a quarter turn away, about 1.57 radians, so one limited step cannot reach
    // it. The variable instant is still unset here and has to count as false.
    tree->SetVariable("target", MakeTarget({5, 0, 0}));
    EXPECT_EQ(Run(*tree, 0.5), 'S');
    const Vector3 turned = agent->transform().forward();
    // Speed 1 over 0.5 s gives 0.5 radians, and atan2 of x and z is the heading measured from the
    // starting forward along z.
    EXPECT_NEAR(std::atan2(turned.x, turned.z), 0.5f, 1e-3f);
    tree->SetVariable("instant", engine::bt::VariableValue(true));
    Run(*tree, 0.5);
    // The whole turn is done in one run. A limited one would have come only to 1.0 radians, where
    // forward x is about 0.84.
    EXPECT_NEAR(agent->transform().forward().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vexa::test
