// The agents' tree conditions: counters that fail until their time is used up, target tests that fail without a
// target, and the view, sight and priority checks against a small world of targets and walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/ai/AiTaskFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Adds to the task fixture what the conditions need: a string of answers over several frames, a
// way to kill a target and walls on a chosen layer.
class ConditionsTest : public AiTaskFixture {
protected:
    // One letter for each frame and tick, in order, so a test can state a whole course of time as
    // one word.
    std::string Runs(engine::bt::BehaviorTree& tree, int count, double seconds) {
        std::string letters;
        for (int i = 0; i < count; ++i)
            letters += Run(tree, seconds);
        return letters;
    }
    // Deals exactly the health that is left, so the target dies through the ordinary damage path
    // and not by having a field set.
    void Kill(Target& target) { target.TakeDamage(AttackInfo(target.CurrentHealth(), nullptr)); }
    void AddWall(Vector3 centre, Vector3 size, int layer) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
};

TEST_F(ConditionsTest, TheAttackDelayFailsWhileItCountsDownAndSucceedsOnceUsedUp) {
    auto* tree = MakeTask(R"([{"name": "delay", "type": "Float", "value": 0.1}])",
                          R"({"kind": "CheckAttackDelay", "inputs": {"attackDelay": {"var": "delay"}}})");
    // The failing ticks see 0.1, 0.06 and 0.02 s left; the fourth sees -0.02 and succeeds. The
    // answer is thus given on the time left before the tick's own 0.04 s is taken off.
    EXPECT_EQ(Runs(*tree, 5, 0.04), "FFFSS");
    // The variable itself counts down, so every task bound to it sees the time left.
    EXPECT_LE(std::get<float>(tree->GetVariable("delay")->value()), 0.0f);
}

TEST_F(ConditionsTest, RetargetCheckFailsOncePerIntervalThenStartsAgain) {
    auto* tree = MakeTask("[]", R"({"kind": "RetargetCheck", "fields": {"retargetInterval": 1}})");
    // Four ticks of 0.25 s succeed and the fifth fails, after which the count begins anew, so the
    // failure returns at the tenth. Quarters add up exactly in floating point, so no rounding can
    // shift the failing tick.
    EXPECT_EQ(Runs(*tree, 10, 0.25), "SSSSFSSSSF");
}

// One condition asked about one target. None leaves the tree's variable empty; Dead and Inactive
// targets stand at the near place, so distance plays no part in their answers.
struct TargetCase {
    const char* label;
    const char* kind;
    enum { None, Near, Far, Dead, Inactive } state;
    char expected;
};

class TargetConditionTest : public ConditionsTest, public ::testing::WithParamInterface<TargetCase> {};

// Range is measured to the collider's surface: the near target's centre is 2.4 away, its surface 1.9.
TEST_P(TargetConditionTest, AnswersForTheTargetItHolds) {
    const TargetCase& c = GetParam();
    // Only the range condition gets a range input; both endings also close the inputs and the task
    // itself.
    const bool ranged = std::string(c.kind) == "IsTargetInRange";
    auto* tree = MakeTask(R"([{"name": "target", "type": "SharedTarget"}])",
                          std::string(R"({"kind": ")") + c.kind + R"(", "inputs": {"target": {"var": "target"})" +
                              (ranged ? R"(, "range": 2}})" : "}}"));
    if (c.state != TargetCase::None) {
        // The tree's object is at the origin. With a radius of 0.5 the far target's surface is 2.5
        // away, beyond the range of 2, while the near one's 1.9 is within it although its centre
        // is not.
        AiTarget* target = MakeTarget(c.state == TargetCase::Far ? Vector3(3, 0, 0) : Vector3(2.4f, 0, 0));
        if (c.state == TargetCase::Dead) Kill(*target);
        if (c.state == TargetCase::Inactive) target->ToggleActive(false);
        tree->SetVariable("target", target);
    }
    EXPECT_EQ(Run(*tree), c.expected);
}

// The set check asks just whether the variable holds a target, so a dead one still succeeds. The
// alive check also turns down a target that has health but is inactive.
INSTANTIATE_TEST_SUITE_P(Cases, TargetConditionTest,
                         ::testing::Values(TargetCase{"SetWithoutTarget", "IsTargetSet", TargetCase::None, 'F'},
                                           TargetCase{"SetWithDeadTarget", "IsTargetSet", TargetCase::Dead, 'S'},
                                           TargetCase{"AliveWithoutTarget", "IsTargetAlive", TargetCase::None, 'F'},
                                           TargetCase{"AliveNear", "IsTargetAlive", TargetCase::Near, 'S'},
                                           TargetCase{"AliveDead", "IsTargetAlive", TargetCase::Dead, 'F'},
                                           TargetCase{"AliveInactive", "IsTargetAlive", TargetCase::Inactive, 'F'},
                                           TargetCase{"RangeWithoutTarget", "IsTargetInRange", TargetCase::None, 'F'},
                                           TargetCase{"RangeNear", "IsTargetInRange", TargetCase::Near, 'S'},
                                           TargetCase{"RangeFar", "IsTargetInRange", TargetCase::Far, 'F'}),
                         [](const auto& info) { return std::string(info.param.label); });

struct ViewCase {
    const char* label;
    Vector3 target;
    char expected;
};

class ViewTest : public ConditionsTest, public ::testing::WithParamInterface<ViewCase> {};

// An attack angle of 30 degrees around the agent's forward (+z); height does not count.
TEST_P(ViewTest, TheTargetIsInViewWithinTheAttackAngle) {
    // The angle counts to each side of forward, as the cases at 29 and 31 degrees show, so the
    // whole view is 60 degrees wide.
    Write("assets/attack.json", R"({"type": "MeleeAttackData", "fields": {"_attackAngle": 30}})");
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(R"([{"name": "target", "type": "SharedTarget"}, {"name": "agent", "type": "SharedAgent"}])",
                          R"({"kind": "IsTargetInView", "inputs": {"target": {"var": "target"},
                              "agent": {"var": "agent"}, "attackData": {"asset": "assets/attack.json"}}})");
    tree->SetVariable("agent", agent);
    tree->SetVariable("target", MakeTarget(GetParam().target));
    EXPECT_EQ(Run(*tree), GetParam().expected);
}

// A point 5 away on the ground, turned from +z towards +x: 0 gives (0, 0, 5) and 90 gives (5, 0,
// 0). The height lifts it without changing its heading.
Vector3 AtDegrees(float degrees, float height = 0.0f) {
    const float r = glm::radians(degrees);
    return {5.0f * std::sin(r), height, 5.0f * std::cos(r)};
}

// At29High is 8 up and 5 out, far more than 30 degrees off forward if height counted, and must
// still succeed. Straight above there is no direction left on the ground, and the answer is a
// failure.
INSTANTIATE_TEST_SUITE_P(Cases, ViewTest,
                         ::testing::Values(ViewCase{"Ahead", AtDegrees(0), 'S'}, ViewCase{"At29", AtDegrees(29), 'S'},
                                           ViewCase{"At31", AtDegrees(31), 'F'},
                                           ViewCase{"At29High", AtDegrees(29, 8), 'S'},
                                           ViewCase{"StraightAbove", {0, 5, 0}, 'F'},
                                           ViewCase{"Behind", AtDegrees(180), 'F'}),
                         [](const auto& info) { return std::string(info.param.label); });

// The mask 768 is 256 + 512, the bits of layers 8 and 9. The targets are on layer 9 by default, so
// the box can hit them as well as a wall on layer 8.
TEST_F(ConditionsTest, TheTargetIsInSightUnlessAWallOfTheTargetLayersStandsBetween) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(R"([{"name": "target", "type": "SharedTarget"}, {"name": "agent", "type": "SharedAgent"}])",
                          R"({"kind": "IsTargetInSight", "inputs": {"target": {"var": "target"},
                              "agent": {"var": "agent"}, "boxSize": [0.2, 0.2, 0.2], "targetLayers": 768}})");
    tree->SetVariable("agent", agent);
    AiTarget* ahead = MakeTarget({0, 0, 5});
    tree->SetVariable("target", ahead);
    EXPECT_EQ(Run(*tree), 'S');
    // Off the look direction: the box passes it by and hits nothing.
    tree->SetVariable("target", MakeTarget({4, 0, 4}));
    EXPECT_EQ(Run(*tree), 'F');
    // A wall on a layer outside the mask does not hide it; one on a target layer does.
    AddWall({0, 0, 2.5f}, {2, 2, 0.2f}, 4);
    tree->SetVariable("target", ahead);
    EXPECT_EQ(Run(*tree), 'S');
    // The first wall still stands, so the new answer is due to this one alone: it is on a masked
    // layer and nearer than the target's surface at 4.5.
    AddWall({0, 0, 3.0f}, {2, 2, 0.2f}, 8);
    EXPECT_EQ(Run(*tree), 'F');
}

TEST_F(ConditionsTest, TheWeaponSightSeesOnlyAlongLayerSix) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(R"([{"name": "target", "type": "SharedTarget"}, {"name": "agent", "type": "SharedAgent"}])",
                          R"({"kind": "IsTargetInWeaponSight", "inputs": {"target": {"var": "target"},
                              "agent": {"var": "agent"}}})");
    tree->SetVariable("agent", agent);
    // Straight ahead but on layer 9, so being in line is not enough.
    tree->SetVariable("target", MakeTarget({0, 0, 5}, TargetPriority::Medium, 9));
    EXPECT_EQ(Run(*tree), 'F');
    // Set 0.2 to the side, less than the collider's radius of 0.5, so a line straight ahead still
    // meets it.
    tree->SetVariable("target", MakeTarget({0.2f, 0, 4}, TargetPriority::Medium, 6));
    EXPECT_EQ(Run(*tree), 'S');
    tree->SetVariable("target", nullptr);
    EXPECT_EQ(Run(*tree), 'F');
}

// A candidate's priority and state against the current target, if there is one. 'F' means a better
// target was found, 'S' that the current one may be kept.
struct PriorityCase {
    const char* label;
    bool hasCurrent;
    TargetPriority candidate;
    bool candidateDead;
    char expected;
};

class PriorityTest : public ConditionsTest, public ::testing::WithParamInterface<PriorityCase> {};

// The current target is Medium; one candidate stands within range on the checked layer.
TEST_P(PriorityTest, FailsWhenABetterViableTargetIsInRange) {
    const PriorityCase& c = GetParam();
    auto* tree = MakeTask(R"([{"name": "target", "type": "SharedTarget"}])",
                          R"({"kind": "CheckMinionPriority", "inputs": {"target": {"var": "target"},
                              "range": 5, "layerToCheck": 41}})");
    // 41 is layer 9 once taken modulo 32.
    if (c.hasCurrent) tree->SetVariable("target", MakeTarget({0, 0, 20}, TargetPriority::Medium));
    AiTarget* candidate = MakeTarget({2, 0, 0}, c.candidate);
    if (c.candidateDead) Kill(*candidate);
    EXPECT_EQ(Run(*tree), c.expected);
}

// The check fails for a live candidate of strictly higher priority; an equal one does not replace
// the current target. Without a current target even a Low candidate is better.
INSTANTIATE_TEST_SUITE_P(Cases, PriorityTest,
                         ::testing::Values(PriorityCase{"Higher", true, TargetPriority::High, false, 'F'},
                                           PriorityCase{"Equal", true, TargetPriority::Medium, false, 'S'},
                                           PriorityCase{"Lower", true, TargetPriority::Low, false, 'S'},
                                           PriorityCase{"HigherButDead", true, TargetPriority::High, true, 'S'},
                                           PriorityCase{"NoCurrentTarget", false, TargetPriority::Low, false, 'F'}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ConditionsTest, TheDestinationIsReachedWithinTheCheckRangeInclusive) {
    AIAgent* agent = MakeGrunt({1, 0, 0});
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(R"([{"name": "agent", "type": "SharedAgent"}, {"name": "at", "type": "Vector3"}])",
                          R"({"kind": "IsDestinationReached", "inputs": {"agent": {"var": "agent"},
                              "position": {"var": "at"}, "checkRange": 2}})");
    tree->SetVariable("agent", agent);
    // From the agent at x = 1 this is exactly the range of 2, which still counts as reached. From
    // the tree's own object at the origin it would be 3, so the distance is taken from the agent.
    tree->SetVariable("at", engine::bt::VariableValue(Vector3(3, 0, 0)));
    EXPECT_EQ(Run(*tree), 'S');
    tree->SetVariable("at", engine::bt::VariableValue(Vector3(3.1f, 0, 0)));
    EXPECT_EQ(Run(*tree), 'F');
    tree->SetVariable("agent", nullptr);
    EXPECT_EQ(Run(*tree), 'F');
}

TEST_F(ConditionsTest, TheStubsSucceedAndAnOrdinaryAgentIsNotStationary) {
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    // These two are given neither variables nor inputs and still succeed.
    for (const char* kind : {"AreStationaryWeaponsReady", "HasDisengagedForTime"})
        EXPECT_EQ(Run(*MakeTask("[]", std::string(R"({"kind": ")") + kind + "\"}")), 'S') << kind;
    auto* stationary = MakeTask(R"([{"name": "agent", "type": "SharedAgent"}])",
                                R"({"kind": "IsOwnerStationary", "inputs": {"agent": {"var": "agent"}}})");
    stationary->SetVariable("agent", agent);
    EXPECT_EQ(Run(*stationary), 'F');
    // No agent is bound here, and the answer is a failure.
    auto* moving = MakeTask("[]", R"({"kind": "IsAgentMoving"})");
    EXPECT_EQ(Run(*moving), 'F');
}

}  // namespace
}  // namespace vexa::test
