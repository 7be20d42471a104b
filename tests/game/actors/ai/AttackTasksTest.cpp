// The agents' attack tasks: filling the attack variables from the attack component, the attack that waits on its
// module (completed, cancelled, no module, no data, aborted), turning while attacking, and the melee tree that walks
// to its target and hits it at its attack's points until it dies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bt/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/attacks/AttackBehaviorComponent.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackModule.h"
#include "tests/game/actors/ai/AiTaskFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// A walking fighter: legs, an attack module with the melee handler and an attack part whose one attack the test
// writes as assets/attacks/swing.json.
constexpr const char* kFighter = R"({"objects": [{"id": 1, "name": "Fighter", "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "TREE"}},
    {"type": "AnimationPlayer"},
    {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
    {"type": "CapsuleCollider"},
    {"type": "AgentPathFollower"},
    {"type": "LocationFinderModule"},
    MODULE
    {"type": "AttackBehaviorComponent", "fields": {"_aggroRange": 8, "_deaggroRange": 10, "_turnSpeed": 4,
        "_attackGetter": {"$type": "IndexAttackGetter", "_attacks": [ATTACKS]}}},
    {"type": "HumanAgent", "fields": {"_agentType": "HumanAxe",
        "_stats": {"asset": "assets/fighter_stats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
        "_collider": {"object": 1, "component": "CapsuleCollider"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_locationModule": {"object": 1, "component": "LocationFinderModule"}}}]}]})";

// The trailing comma belongs to the text: it is pasted between two components of the template, so
// an empty string in its place still leaves a valid list.
constexpr const char* kMeleeModule =
    R"({"type": "AttackModule", "fields": {"_attackHandlers": [{"$type": "MeleeAttackHandler"}]}},)";

// Writes the assets the fighters share and builds fighters that differ in tree, module and attack
// list. The numbers set here are what the tests count with: 3 damage a hit against targets of 10
// health, a walking speed of 4 and a reach of 1.2.
class AttackTasksTest : public AiTaskFixture {
protected:
    void SetUp() override {
        AiTaskFixture::SetUp();
        Write("assets/fighter_stats.json", R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 10,
            "Speed": 4, "Damage": 3}}})");
        // The clip lasts one second, so a normalized delay is also a time in seconds: a point at
        // 0.2 falls 0.2 s into the swing.
        Write("anim/loop_clip.json", R"({"type": "AnimationClip", "fields": {"length": 1.0, "wrapMode": "Loop"}})");
        Write("anim/loop.json",
              R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/loop_clip.json"}}}})");
        // The default swing has two points, at 0.2 and 0.5, and asks for a wait of 0.5 s before
        // the next swing.
        Swing("swing",
              R"("_attackDelaysNormalized": [0.2, 0.5], "_finalizeAttackDelayNormalized": 0.9, "_delay": 0.5)");
    }

    // A melee swing of reach 1.2 on the one-second clip, with the fields given, as the attack list of one
    // fighter. Assets load once, so each kind of swing has its own name.
    static std::string SwingList(const std::string& name) {
        // One entry of the attack list; a fighter with two attacks joins two of these with a
        // comma.
        return R"({"asset": "assets/attacks/)" + name + R"(.json"})";
    }
    // The given fields are pasted after a comma, so there must be at least one, and the last must
    // not end in a comma.
    void Swing(const std::string& name, const std::string& fields) {
        Write("assets/attacks/" + name + ".json", R"({"type": "MeleeAttackData", "fields": {"_animation": {"asset":
            "anim/loop.json"}, "_attackRange": 1.2, )" +
                                                      fields + "}}");
    }
    // Templates load once too: each fighter of its own build has its own name.
    AIAgent* MakeFighter(const std::string& name, Vector3 at, const std::string& tree = "trees/agents/Idle.json",
                         const std::string& module = kMeleeModule, const std::string& attacks = SwingList("swing")) {
        // The placeholders are filled one after another, so a tree path must not contain the words
        // MODULE or ATTACKS, nor a module text the word ATTACKS.
        std::string text = Replaced(kFighter, "TREE", tree);
        text = Replaced(text, "MODULE", module);
        return MakeFrom(name, Replaced(text, "ATTACKS", attacks), at);
    }
    // The cast gives null for a module that is not an AttackModule, which is why the melee test
    // asserts the result before it subscribes.
    static AttackModule* ModuleOf(AIAgent& agent) {
        return dynamic_cast<AttackModule*>(agent.GetModule(Module::Type::Attack));
    }
    // The name must be one the tree declares, as the variable is used without a check.
    static engine::Object* Object(engine::bt::BehaviorTree& tree, const char* name) {
        return tree.GetVariable(name)->object();
    }
    // The variable must hold a float: std::get throws when the value is of another type.
    static float Float(engine::bt::BehaviorTree& tree, const char* name) {
        return std::get<float>(tree.GetVariable(name)->value());
    }
};

// The starting values are ones the task would not write for these attacks: -1 for delay and range,
// true for the flag. A task that fails must leave them as they are, and one that succeeds must
// replace them.
constexpr const char* kPopulateVariables = R"([{"name": "part", "type": "SharedAttackBehaviorComponent"},
    {"name": "index", "type": "Int", "value": 3}, {"name": "attack", "type": "SharedAttackData"},
    {"name": "delay", "type": "Float", "value": -1}, {"name": "range", "type": "Float", "value": -1},
    {"name": "next", "type": "Bool", "value": true}])";
constexpr const char* kPopulate = R"({"kind": "PopulateAttackData", "inputs": {"attackComponent": {"var": "part"},
    "attackIndex": {"var": "index"}, "attackData": {"var": "attack"}, "attackDelay": {"var": "delay"},
    "attackRange": {"var": "range"}, "selectNextAttack": {"var": "next"}}})";

TEST_F(AttackTasksTest, FillingTheAttackVariablesTakesTheAttackAtTheIndexWithItsDelayAndRange) {
    // Written by hand instead of through Swing, which fixes the reach at 1.2. Delay 0.75 and range
    // 2.5 both differ from the swing's 0.5 and 1.2, so the values read back show which attack was
    // taken.
    Write("assets/attacks/jab.json", R"({"type": "MeleeAttackData", "fields": {"_attackRange": 2.5, "_delay": 0.75}})");
    AIAgent* fighter = MakeFighter("Fighter", Vector3(0.0f), "trees/agents/Idle.json", kMeleeModule,
                                   SwingList("swing") + ", " + SwingList("jab"));
    ASSERT_NE(fighter, nullptr);
    auto* tree = MakeTask(kPopulateVariables, kPopulate);
    // The tree stands on an object of its own, apart from the fighter, so the attack part reaches
    // the task through this variable alone.
    tree->SetVariable("part", fighter->GetComponent<AttackBehaviorComponent>());
    EXPECT_EQ(Run(*tree), 'S');
    // Index 3 of two attacks is the second.
    ASSERT_NE(Object(*tree, "attack"), nullptr);
    EXPECT_EQ(Object(*tree, "attack"), fighter->GetComponent<AttackBehaviorComponent>()->GetAttack(1));
    EXPECT_FLOAT_EQ(Float(*tree, "delay"), 0.75f);
    EXPECT_FLOAT_EQ(Float(*tree, "range"), 2.5f);
    // The request for a next attack is used up once an attack has been chosen.
    EXPECT_FALSE(std::get<bool>(tree->GetVariable("next")->value()));

    // The next attack's delay is the current attack's.
    auto* next = MakeTask(R"([{"name": "attack", "type": "SharedAttackData"}, {"name": "delay", "type": "Float"}])",
                          R"({"kind": "SetNextAttackDelay", "inputs": {"attackData": {"var": "attack"},
        "attackDelay": {"var": "delay"}}})");
    EXPECT_EQ(Run(*next), 'F');  // no attack yet: nothing to wait for
    // The attack chosen by the first tree is handed to the second, so the delay expected is again
    // the jab's 0.75.
    next->SetVariable("attack", Object(*tree, "attack"));
    EXPECT_EQ(Run(*next), 'S');
    EXPECT_FLOAT_EQ(Float(*next, "delay"), 0.75f);
}

TEST_F(AttackTasksTest, WithoutAnAttackToGiveFillingFailsAndWritesNothing) {
    struct Case {
        const char* label;
        bool withPart;
        std::string attacks;
        bool error;  // a clear one, naming the agent
    };
    // In the first case the fighter does have an attack part, but the tree's variable is left
    // empty, and the task fails without an error. In the second the part is given and has no
    // attack to offer, which is reported once.
    const Case cases[] = {
        {"NoAttackPart", false, SwingList("swing"), false},
        {"EmptyAttackList", true, "", true},
    };
    for (const Case& c : cases) {
        // The errors are counted for each case, so those of the case before must be gone.
        ClearLog();
        AIAgent* fighter = MakeFighter(std::string("Fighter") + c.label, Vector3(0.0f), "trees/agents/Idle.json",
                                       kMeleeModule, c.attacks);
        ASSERT_NE(fighter, nullptr);
        auto* tree = MakeTask(kPopulateVariables, kPopulate);
        if (c.withPart) tree->SetVariable("part", fighter->GetComponent<AttackBehaviorComponent>());
        EXPECT_EQ(Run(*tree), 'F') << c.label;
        EXPECT_EQ(Object(*tree, "attack"), nullptr) << c.label;
        EXPECT_FLOAT_EQ(Float(*tree, "delay"), -1.0f) << c.label;
        EXPECT_FLOAT_EQ(Float(*tree, "range"), -1.0f) << c.label;
        EXPECT_TRUE(std::get<bool>(tree->GetVariable("next")->value())) << c.label;
        const auto errors = Errors();
        // Asserted, not just expected, because the next line reads the first error and needs it to
        // exist.
        ASSERT_EQ(errors.size(), c.error ? 1u : 0u) << c.label;
        if (c.error) EXPECT_NE(errors[0].find("Fighter"), std::string::npos) << errors[0];
        engine::Object::Destroy(&fighter->sceneObject());
    }
}

constexpr const char* kAttackVariables = R"([{"name": "agent", "type": "SharedAgent"},
    {"name": "target", "type": "SharedTarget"}, {"name": "attack", "type": "SharedAttackData"}])";
constexpr const char* kAttack = R"({"kind": "Attack", "inputs": {"target": {"var": "target"},
    "agent": {"var": "agent"}, "attackData": {"var": "attack"}}})";

// Both swings would hit at 0.2 and 0.5 for 3 each. The completed one lands both, 10 - 3 - 3 = 4.
// The cancelled one loses its target between the points, so the first hit alone counts, 10 - 3 =
// 7, and the task fails instead of succeeding.
TEST_F(AttackTasksTest, TheAttackRunsUntilItsModuleCompletesOrCancelsIt) {
    struct Case {
        const char* label;
        const char* fields;
        bool targetSteps;  // out of reach during the swing
        char result;
        int health;
    };
    const Case cases[] = {
        {"Completed", R"("_attackDelaysNormalized": [0.2, 0.5], "_finalizeAttackDelayNormalized": 0.9)", false, 'S', 4},
        {"CancelledOutOfReach",
         R"("_attackDelaysNormalized": [0.2, 0.5], "_finalizeAttackDelayNormalized": 0.9, "_canBeCancelled": true)",
         true, 'F', 7},
    };
    for (const Case& c : cases) {
        Swing(c.label, c.fields);
        AIAgent* fighter = MakeFighter(std::string("Fighter") + c.label, Vector3(0.0f), "trees/agents/Idle.json",
                                       kMeleeModule, SwingList(c.label));
        ASSERT_NE(fighter, nullptr);
        // The collider's radius is 0.5, so the near surface is 1.0 away, inside the reach of 1.2.
        AiTarget* hero = MakeTarget({0, 0, 1.5f}, TargetPriority::Medium, 6);
        auto* tree = MakeTask(kAttackVariables, kAttack, Vector3(0.0f), fighter);
        tree->SetVariable("agent", fighter);
        tree->SetVariable("target", hero);
        tree->SetVariable("attack", fighter->GetComponent<AttackBehaviorComponent>()->GetAttack(0));
        // Starting from 'R' keeps the poll going until the task gives a final answer. The limit of
        // 200 frames of 0.01 s is two seconds, twice the length of the clip.
        char last = 'R';
        EXPECT_TRUE(PollUntil(
            "the attack has ended", [&] { return last != 'R'; },
            Poll::Frames(200,
                         [&](int i) {
                             // Frame 30 is about 0.3 s into the swing, after the point at 0.2 and
                             // before the one at 0.5. At 4 away the target is far beyond the reach
                             // of 1.2.
                             if (c.targetSteps && i == 30) hero->transform().SetPosition({0, 0, 4});
                             last = Run(*tree, 0.01);
                         })))
            << c.label;
        EXPECT_EQ(last, c.result) << c.label;
        EXPECT_EQ(hero->CurrentHealth(), c.health) << c.label;
        // However the attack ended, the module must be free again, not just the task.
        EXPECT_FALSE(ModuleOf(*fighter)->IsAttacking()) << c.label;
        EXPECT_TRUE(Errors().empty()) << c.label << ::testing::PrintToString(Errors());
        // Fighter and target both go, so the next case starts without a second pair on the same
        // spot.
        engine::Object::Destroy(&fighter->sceneObject());
        engine::Object::Destroy(&hero->sceneObject());
    }
}

TEST_F(AttackTasksTest, AnAttackWithoutModuleOrDataFailsAtOnceWithAnErrorNamingTheAgent) {
    struct Case {
        const char* label;
        const char* module;
        bool withData;
    };
    const Case cases[] = {{"NoModule", "", true}, {"NoData", kMeleeModule, false}};
    for (const Case& c : cases) {
        // The log is cleared before the fighter is made, not after: in the case without a module
        // the expected error is written while the agent wakes.
        ClearLog();
        // An attack part without a module is already reported as the agent wakes; the task then fails quietly.
        AIAgent* fighter =
            MakeFighter(std::string("Fighter") + c.label, Vector3(0.0f), "trees/agents/Idle.json", c.module);
        ASSERT_NE(fighter, nullptr);
        auto* tree = MakeTask(kAttackVariables, kAttack, Vector3(0.0f), fighter);
        tree->SetVariable("agent", fighter);
        tree->SetVariable("target", MakeTarget({0, 0, 1.5f}, TargetPriority::Medium, 6));
        if (c.withData) tree->SetVariable("attack", fighter->GetComponent<AttackBehaviorComponent>()->GetAttack(0));
        EXPECT_EQ(Run(*tree), 'F') << c.label;
        const auto errors = Errors();
        ASSERT_FALSE(errors.empty()) << c.label;
        EXPECT_NE(errors[0].find("Fighter"), std::string::npos) << errors[0];
        engine::Object::Destroy(&fighter->sceneObject());
    }
}

TEST_F(AttackTasksTest, AnAbortedAttackEndsItsSwingAndHearsNoMoreOfItsModule) {
    // With -1 loops the swing goes on until it is stopped, so an end seen in this test comes from
    // the abort or from the module being told to complete.
    Swing("endless", R"("_attackDelaysNormalized": [0.5], "_attackLoops": -1)");
    AIAgent* fighter =
        MakeFighter("Fighter", Vector3(0.0f), "trees/agents/Idle.json", kMeleeModule, SwingList("endless"));
    ASSERT_NE(fighter, nullptr);
    AiTarget* hero = MakeTarget({0, 0, 1.5f}, TargetPriority::Medium, 6);
    auto* tree = MakeTask(kAttackVariables, kAttack, Vector3(0.0f), fighter);
    tree->SetVariable("agent", fighter);
    tree->SetVariable("target", hero);
    tree->SetVariable("attack", fighter->GetComponent<AttackBehaviorComponent>()->GetAttack(0));
    // 60 frames of 0.01 s are 0.6 s: past the point at 0.5 and before the next loop's, so exactly
    // one hit of 3 has landed, 10 - 3 = 7.
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(Run(*tree, 0.01), 'R');
    EXPECT_EQ(hero->CurrentHealth(), 7);
    AttackModule* module = ModuleOf(*fighter);
    ASSERT_TRUE(module->IsAttacking());
    tree->root()->Abort();
    EXPECT_FALSE(module->IsAttacking());
    // These frames do not tick the task. Two more seconds would pass the point at 0.5 again in
    // later loops, so unchanged health shows that the swing itself has stopped.
    Frames(200, 0.01);
    EXPECT_EQ(hero->CurrentHealth(), 7);
    // Started again it waits on its new swing alone.
    EXPECT_EQ(Run(*tree, 0.01), 'R');
    // The endless swing is completed by hand, and the task reports it at its next tick.
    module->CompleteAttack();
    EXPECT_EQ(Run(*tree, 0.01), 'S');
}

TEST_F(AttackTasksTest, AnAttackThatTurnsWhileAttackingFollowsItsTargetAtItsTurnSpeed) {
    Swing("turning", R"("_attackLoops": -1, "_turnWhileAttacking": true, "_turnSpeedWhileAttacking": 90)");
    AIAgent* fighter =
        MakeFighter("Fighter", Vector3(0.0f), "trees/agents/Idle.json", kMeleeModule, SwingList("turning"));
    ASSERT_NE(fighter, nullptr);
    AiTarget* hero = MakeTarget({1, 0, 0}, TargetPriority::Medium, 6);  // a quarter turn to the side
    auto* tree = MakeTask(kAttackVariables, kAttack, Vector3(0.0f), fighter);
    tree->SetVariable("agent", fighter);
    tree->SetVariable("target", hero);
    tree->SetVariable("attack", fighter->GetComponent<AttackBehaviorComponent>()->GetAttack(0));
    // atan2 of x over z is the heading measured from +z towards +x: 0 when facing +z and 90
    // degrees when facing the target at +x.
    const float before = std::atan2(fighter->transform().forward().x, fighter->transform().forward().z);
    for (int i = 0; i < 50; ++i)
        Run(*tree, 0.01);
    const Vector3 forward = fighter->transform().forward();
    // Half a second at 90 degrees a second: 45 degrees, give or take a frame.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) - before, glm::radians(45.0f), glm::radians(1.5f));
    // In all 150 frames are 1.5 s, enough for 135 degrees at 90 a second. The target is only 90
    // degrees away, so a forward x of 1 shows that the turn stops at the target and does not run
    // past it.
    for (int i = 0; i < 100; ++i)
        Run(*tree, 0.01);
    EXPECT_NEAR(fighter->transform().forward().x, 1.0f, 1e-3f);
}

// The game's melee tree: the fighter spots the enemy, walks into reach, and swings at it; each hit lands at one of
// the swing's points, after the wait between swings, until the enemy dies; then it swings no more.
TEST_F(AttackTasksTest, TheMeleeTreeWalksToItsTargetAndHitsItAtItsAttacksPointsUntilItDies) {
    CopyGameContent("trees/agents/MeleeEnemy.json");
    ScanWalledGround();
    AIAgent* fighter = MakeFighter("Fighter", {1, 0, 1}, "trees/agents/MeleeEnemy.json");
    ASSERT_NE(fighter, nullptr);
    AttackModule* module = ModuleOf(*fighter);
    ASSERT_NE(module, nullptr);
    AiTarget* hero = MakeTarget({6, 0, 5}, TargetPriority::Medium, 6);
    const auto reach = [&] { return std::sqrt(hero->GetSqrDistance(fighter->transform().position())); };
    const float startDistance = reach();
    // The fighter must begin out of reach, or the check on its walking time below would prove
    // nothing.
    ASSERT_GT(startDistance, 1.2f);

    constexpr double kFrame = 0.01;
    double now = 0.0;
    std::vector<double> starts, hitsAfterStart;
    std::vector<float> reachAtStart;
    // Time and distance are taken at the moment a swing starts, since the fighter may have moved
    // by the time the lists are checked.
    auto started = module->AttackStarted.Subscribe([&] {
        starts.push_back(now);
        reachAtStart.push_back(reach());
    });
    int health = hero->CurrentHealth();
    ASSERT_TRUE(PollUntil(
        "the hero is dead", [&] { return !hero->IsAlive(); }, Poll::Frames(1500, [&](int) {
            // The clock moves before the frame runs, because the start callback reads it from
            // inside Tick. Starts and hits are then both stamped with the end of their frame and
            // can be subtracted.
            now += kFrame;
            Tick(kFrame);
            if (hero->CurrentHealth() < health) {
                ASSERT_FALSE(starts.empty());
                // Health goes 10, 7, 4, 1, 0: the last hit can take only the 1 that is left. Two
                // hits in one frame would show up here as a loss of 6.
                EXPECT_EQ(health - hero->CurrentHealth(), std::min(3, health)) << "one hit of the fighter's damage";
                health = hero->CurrentHealth();
                hitsAfterStart.push_back(now - starts.back());
            }
        })));
    // Four hits of 3 take 10 health: two swings of two points each.
    ASSERT_EQ(hitsAfterStart.size(), 4u);
    ASSERT_EQ(starts.size(), 2u);
    for (std::size_t i = 0; i < hitsAfterStart.size(); ++i) {
        // Hits 0 and 2 are the first points of their swings and hits 1 and 3 the second, each
        // timed from its own swing's start. A hit is noticed at a frame's end, hence the tolerance
        // of one frame.
        const double point = i % 2 == 0 ? 0.2 : 0.5;
        EXPECT_NEAR(hitsAfterStart[i], point, kFrame + 1e-6) << "hit " << i;
    }
    for (float r : reachAtStart)
        EXPECT_LE(r, 1.2f + 1e-4f);
    // The least time a straight walk at speed 4 could take to come within reach: from 6 away that
    // would be (6 - 1.2) / 4 = 1.2 s.
    EXPECT_GT(starts[0], (startDistance - 1.2f) / 4.0f) << "it had to walk first";
    // The second swing waited the first's delay after it completed at 0.891.
    EXPECT_GE(starts[1] - starts[0], 0.891 + 0.5 - kFrame);
    EXPECT_LE(starts[1] - starts[0], 0.891 + 0.5 + 3 * kFrame);

    // Three seconds are more than two further rounds of swing and wait at 1.391 s each, so a
    // fighter that kept attacking would be caught.
    Frames(300, kFrame);
    EXPECT_EQ(starts.size(), 2u) << "no swings at a dead enemy";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace vexa::test
