// The stationary gunner's tasks: its idle clip and muzzle particles (nothing on other agents), the preparing clip
// waited on once per task, the rotating part turned level toward the target, the shot delivered through the module,
// and the game's gunner tree that turns toward an enemy, shoots it through its module and idles once it is dead.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/attacks/AttackBehaviorComponent.h"
#include "game/actors/attacks/AttackModule.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/turrets/StationaryAgentGunner.h"
#include "tests/game/actors/attacks/AttackFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Builds the gunner's template around the given tree path. Object 1 carries the components, object
// 2 is the part that rotates, and object 3 sits half a unit in front of it as its child, so the
// shoot spot and the particles turn with the rotator while the body stays still. The particle
// system does not play on awake, so a playing one means that something started it.
std::string Gunner(const std::string& tree) {
    return R"({"objects": [{"id": 1, "name": "Gunner", "layer": 8, "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": ")" +
           tree + R"("}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"}, {"type": "LocationFinderModule"},
        {"type": "AttackModule", "fields": {"_attackHandlers": [{"$type": "RangedAttackHandler",
            "_shootSpot": {"object": 3}}]}},
        {"type": "AttackBehaviorComponent", "fields": {"_aggroRange": 8, "_deaggroRange": 10, "_turnSpeed": 3,
            "_detectEnemyAnimation": {"asset": "anim/ready.json"},
            "_attackGetter": {"$type": "IndexAttackGetter", "_attacks": [{"asset": "assets/attacks/Burst.json"}]}}},
        {"type": "StationaryAgentGunner", "fields": {"_agentType": "StationaryMachineGunner",
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"},
            "_rotationTransform": {"object": 2}, "_idleAnimation": {"asset": "anim/loop.json"},
            "_shootParticle": {"object": 3, "component": "ParticleSystem"}}}]},
      {"id": 2, "name": "Rotator", "parent": 1},
      {"id": 3, "name": "Muzzle", "parent": 2, "transform": {"position": [0, 0, 0.5]},
        "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]})";
}

// Prepares the clip and the attack that the gunner template refers to, and runs single tasks by
// hand. A test makes its agents, builds a one-task tree with Task, sets the variables and then
// steps it with Run.
class StationaryTasksTest : public AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        engine::Physics::SetGravity(Vector3(0, -9.81f, 0));
        // The 0.2 s length matters to the preparing test, which counts ticks of 0.01 s against it.
        Write("anim/ready_clip.json", R"({"type": "AnimationClip", "fields": {"length": 0.2}})");
        Write("anim/ready.json",
              R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/ready_clip.json"}}}})");
        // The files have to exist before a gunner is made, since its template names them. The
        // attack angle of 10 is the cone that the gunner tree test checks in degrees. A failure
        // here ends the set-up and the test body is not run.
        ASSERT_NE(Attack("Burst", "RangedAttackData", R"("_attackRange": 8, "_attackAngle": 10,
            "_attackDelaysNormalized": [0.2], "_targetLayers": 64, "_delay": 0.5, "_projectileType": "Arrow",
            "_aimAtTarget": true)"),
                  nullptr);
    }
    // Returns null when the agent made is not a stationary gunner, so callers assert on the result
    // before using it.
    StationaryAgentGunner* MakeGunner(const std::string& name, const std::string& tree = "trees/agents/Idle.json") {
        return dynamic_cast<StationaryAgentGunner*>(MakeFrom(name, Gunner(tree)));
    }
    // Needs a gunner made from the template above, because the found child is dereferenced
    // directly.
    static engine::Transform& RotatorOf(AIAgent& gunner) { return *gunner.transform().Find("Rotator"); }
    // The muzzle's particle system is the one such component in the template, so a search through
    // the children is enough to find it.
    static engine::ParticleSystem& MuzzleOf(AIAgent& gunner) {
        return *gunner.GetComponentInChildren<engine::ParticleSystem>(true);
    }
    // Writes a tree of one task to its own numbered file and returns the component that holds it.
    // The counter is raised only once the path has been used for both the file and the component,
    // so the first call uses stationary0.json in both places and the second stationary1.json.
    engine::bt::BehaviorTree* Task(const std::string& variables, const std::string& task) {
        Write("trees/stationary" + std::to_string(tasks_) + ".json",
              R"({"variables": )" + variables + R"(, "root": )" + task + "}");
        engine::SceneObject* owner = engine::SceneObject::Create("Tasks");
        // The owner is inactive while the component is added and filled in, so the tree path and
        // the start flag are already set when it becomes active.
        owner->SetActive(false);
        auto* tree = owner->AddComponent<engine::bt::BehaviorTree>();
        tree->tree = "trees/stationary" + std::to_string(tasks_++) + ".json";
        // The tree must not start by itself, because Run ticks its root directly and the tests
        // count those ticks.
        tree->startWhenEnabled = false;
        owner->SetActive(true);
        // Each tree built here declares at least one variable, so an empty list means the file was
        // not read. The check does not stop the function, since a fatal one cannot be used in a
        // function that returns a value.
        EXPECT_FALSE(tree->variables().empty()) << ::testing::PrintToString(Errors());
        return tree;
    }
    // Advances the game first and then ticks the root once, so the task sees the time that has
    // just passed. Any status other than success or failure is reported as R.
    char Run(engine::bt::BehaviorTree& tree, double seconds = 0.01) {
        Tick(seconds);
        const engine::bt::TaskStatus s = tree.root()->Tick();
        return s == engine::bt::TaskStatus::Success ? 'S' : s == engine::bt::TaskStatus::Failure ? 'F' : 'R';
    }

private:
    // Number of the next tree file. It starts again at 0 in each test, as the fixture is created
    // anew.
    int tasks_ = 0;
};

TEST_F(StationaryTasksTest, TheIdleClipAndTheMuzzleParticlesAreTheGunnersAloneAndNothingOnOtherAgents) {
    StationaryAgentGunner* gunner = MakeGunner("Gunner");
    ASSERT_NE(gunner, nullptr);
    AIAgent* grunt = MakeGrunt({3, 0, 0});
    ASSERT_NE(grunt, nullptr);
    engine::AnimationLayer& idleLayer = gunner->Animator()->AnimationPlayer()->Layers(StationaryAgentGunner::IdleLayer);
    // The layer has no current state until something has been played on it, so that is checked
    // before asking whether it plays.
    const auto idling = [&] { return idleLayer.CurrentState() != nullptr && idleLayer.CurrentState()->IsPlaying(); };
    const auto flashing = [&] { return MuzzleOf(*gunner).isPlaying(); };
    struct Case {
        const char* kind;
        std::function<bool()> done;
    };
    // Each task runs on the grunt first and on the gunner second. In the other order the gunner's
    // effect would already be there, and the check that the grunt causes nothing could not be
    // made.
    for (const Case& c : {Case{"RunIdleAnimation", idling}, Case{"PlayAttackParticles", flashing}}) {
        // Clears what the gunner may already be playing; the assertion after it makes sure the
        // effect seen later comes from the task.
        gunner->Animator()->StopAllAnimations();
        ASSERT_FALSE(c.done()) << c.kind;
        auto* tree = Task(R"([{"name": "agent", "type": "SharedAgent"}])",
                          std::string(R"({"kind": ")") + c.kind + R"(", "inputs": {"agent": {"var": "agent"}}})");
        tree->SetVariable("agent", grunt);
        EXPECT_EQ(Run(*tree), 'S') << c.kind;
        EXPECT_FALSE(c.done()) << c.kind;
        tree->SetVariable("agent", gunner);
        EXPECT_EQ(Run(*tree), 'S') << c.kind;
        EXPECT_TRUE(c.done()) << c.kind;
    }
}

TEST_F(StationaryTasksTest, ThePreparingClipIsWaitedOnOncePerTaskAndNotAtAllWhereItCannotPlay) {
    StationaryAgentGunner* gunner = MakeGunner("Gunner");
    ASSERT_NE(gunner, nullptr);
    AIAgent* grunt = MakeGrunt({3, 0, 0});
    constexpr const char* kVariables = R"([{"name": "agent", "type": "SharedAgent"},
        {"name": "clip", "type": "SharedAnimation", "value": {"asset": "anim/ready.json"}},
        {"name": "played", "type": "Bool"}])";
    constexpr const char* kTask = R"({"kind": "PlayAndWaitForStationary", "inputs": {"animation": {"var": "clip"},
        "agent": {"var": "agent"}, "preparePlayed": {"var": "played"}}})";
    auto* tree = Task(kVariables, kTask);
    tree->SetVariable("agent", gunner);
    EXPECT_EQ(Run(*tree), 'R');
    // A state on the attack layer shows that the clip was really started there, and that the task
    // is not just reporting that it runs.
    engine::AnimationState* prepare =
        gunner->Animator()->AnimationPlayer()->Layers(StationaryAgentGunner::AttackLayer).CurrentState();
    ASSERT_NE(prepare, nullptr);
    char last = 'R';
    // Together with the run above this allows 60 ticks of 0.01 s, or 0.6 s, three times the length
    // of the clip.
    const PollUntil ended(
        "the task has ended", [&] { return last != 'R'; }, Poll::Frames(59, [&](int) { last = Run(*tree); }));
    EXPECT_TRUE(ended);
    // The run before the poll counts as the first tick.
    const int ticks = 1 + ended.frames();
    EXPECT_EQ(last, 'S');
    // The clip spans twenty ticks of 0.01 s; asking for 19 leaves one tick of slack at the ends.
    EXPECT_GE(ticks, 19) << "it waits for the 0.2 s clip";
    EXPECT_FALSE(std::get<bool>(tree->GetVariable("played")->value())) << "the mark is the task's own";
    EXPECT_EQ(Run(*tree), 'S') << "played once, the same task goes on at once";

    struct Case {
        const char* label;
        bool onGrunt;
        bool played;
        bool noClip;
    };
    // Each case gets a new tree from the same text, and just one thing is changed in it. OtherTask
    // changes nothing and must wait again, which shows that having played is remembered by the
    // task and not by the gunner or the clip. The other three must succeed on their first tick.
    for (const Case& c : {Case{"OtherTask", false, false, false}, Case{"PlayedVariable", false, true, false},
                          Case{"NotAGunner", true, false, false}, Case{"NoClip", false, false, true}}) {
        auto* other = Task(kVariables, kTask);
        // The cast gives both branches of the choice the same pointer type.
        other->SetVariable("agent", c.onGrunt ? static_cast<AIAgent*>(grunt) : gunner);
        other->SetVariable("played", engine::bt::VariableValue(c.played));
        if (c.noClip) other->SetVariable("clip", nullptr);
        const bool waits = std::string(c.label) == "OtherTask";
        EXPECT_EQ(Run(*other), waits ? 'R' : 'S') << c.label;
    }
}

TEST_F(StationaryTasksTest, TheRotatingPartTurnsLevelTowardTheTargetAtItsSpeedAndKeepsRunning) {
    engine::SceneObject* part = engine::SceneObject::Create("Rotator");
    // The target lies 5 away in direction (0.8, 0.6, 0). That has no z part, so it is exactly a
    // quarter turn from the part's forward axis.
    TestTarget* side = MakeTarget({4, 3, 0});  // a quarter turn away, and above
    auto* tree = Task(R"([{"name": "target", "type": "SharedTarget"}, {"name": "part", "type": "Transform"}])",
                      R"({"kind": "StationaryLookAtTarget", "inputs": {"target": {"var": "target"},
        "rotationTransform": {"var": "part"}, "rotationSpeed": 1}})");
    tree->SetVariable("part", &part->transform());
    EXPECT_EQ(Run(*tree, 0.5), 'R');  // without a target it runs on and turns nothing
    EXPECT_NEAR(part->transform().forward().z, 1.0f, 1e-5f);
    tree->SetVariable("target", side);
    EXPECT_EQ(Run(*tree, 0.5), 'R');
    // Half a second at speed 1 turns the forward axis by 0.5 radians to about (0.38, 0.29, 0.88).
    // Dropping the height leaves an angle of about 0.41 around the vertical, which is what the
    // check below computes.
    const Vector3 forward = part->transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    // Half a radian toward the raised target, then levelled: less than half a radian around the vertical.
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(0.8f * std::sin(0.5f), std::cos(0.5f)), 1e-3f);
    // Five more seconds are ample for the rest of the quarter turn. The task must still report
    // that it runs after it faces the target, since reaching it is not an end.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Run(*tree, 0.5), 'R');
    EXPECT_NEAR(part->transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(StationaryTasksTest, FinalisingTheShotDeliversTheRunningAttacksHitAndFailsWithoutAModule) {
    StationaryAgentGunner* gunner = MakeGunner("Gunner");
    ASSERT_NE(gunner, nullptr);
    AttackModule* module = ModuleOf(*gunner);
    TestTarget* hero = MakeTarget({0, 0, 3});
    auto* tree = Task(R"([{"name": "module", "type": "SharedAttackModule"}])",
                      R"({"kind": "FinalizeStationaryAttack", "inputs": {"attackModule": {"var": "module"}}})");
    // The module variable is still unset, and that is the failing case.
    EXPECT_EQ(Run(*tree), 'F');
    tree->SetVariable("module", module);
    int commits = 0;
    // Subscribed before the attack starts, so a commit made at any point of it would be counted.
    auto counted = module->AttackCommit.Subscribe([&] { ++commits; });
    // Index 0 is Burst, the one attack in the gunner's list.
    module->StartAttack(hero, gunner->GetComponent<AttackBehaviorComponent>()->GetAttack(0));
    EXPECT_EQ(Run(*tree), 'S');
    EXPECT_EQ(commits, 1);
    // The module stays set and just its attack is gone, so the task succeeds where the missing
    // module made it fail, and the count stays at 1.
    module->CancelAttack();
    EXPECT_EQ(Run(*tree), 'S');  // nothing running: nothing delivered
    EXPECT_EQ(commits, 1);
}

// The game's gunner tree: an enemy to its side is turned to and shot at through the module, with the muzzle
// flashing, while the gunner stays where it is; once the enemy is dead it idles and turns back to rest.
TEST_F(StationaryTasksTest, TheGunnerTreeTurnsTowardItsEnemyShootsItAndTurnsBackOnceItIsDead) {
    // Copied before the gunner is made, because its template names this tree.
    CopyGameContent("trees/agents/StationaryGunner.json");
    StationaryAgentGunner* gunner = MakeGunner("Gunner", "trees/agents/StationaryGunner.json");
    ASSERT_NE(gunner, nullptr);
    // Five units away is inside the aggro range of 8, and a quarter turn from the rotator's
    // forward axis at rest.
    TestTarget* hero = MakeTarget({5, 0, 0});
    const Vector3 post = gunner->transform().position();
    // Both flags keep their value once set, so a flash or an early shot in a single frame is not
    // lost by the end of the poll.
    bool flashed = false;
    bool shotBeforeFacing = false;
    EXPECT_TRUE(PollUntil(
        "the enemy is hurt", [&] { return hero->CurrentHealth() != 100; }, Poll::Frames(1000, [&](int) {
            // Facing is read before the tick and the attack state after it, so an attack started
            // in this tick is judged by the direction the rotator had when the tick began. A dot
            // product below cos 10°, about 0.985, means it was more than ten degrees off.
            const float facing = glm::dot(RotatorOf(*gunner).forward(), Vector3(1, 0, 0));
            Tick(0.01);
            shotBeforeFacing =
                shotBeforeFacing || (ModuleOf(*gunner)->IsAttacking() && facing < std::cos(glm::radians(10.0f)));
            flashed = flashed || MuzzleOf(*gunner).isPlaying();
        })));
    EXPECT_LT(hero->CurrentHealth(), 100);
    EXPECT_FALSE(shotBeforeFacing) << "it shoots only once the enemy is within the attack's view cone";
    // Stricter than the cone: 0.99 is about eight degrees, so the rotator has to keep turning
    // toward the enemy.
    EXPECT_GT(glm::dot(RotatorOf(*gunner).forward(), Vector3(1, 0, 0)), 0.99f);
    EXPECT_EQ(gunner->CurrentTarget(), hero);

    // Damage equal to the health that is left kills the enemy whatever the shots have already
    // taken.
    hero->TakeDamage(AttackInfo(hero->CurrentHealth(), nullptr));
    // Three seconds for the tree to drop the dead target and turn the rotator back.
    Frames(300, 0.01);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(gunner->CurrentTarget(), nullptr);
    EXPECT_NEAR(RotatorOf(*gunner).forward().z, 1.0f, 1e-4f) << "turned back to rest";
    // Compared exactly, as even a small push or drift of the body would count as leaving its post.
    EXPECT_EQ(gunner->transform().position(), post);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace vexa::test
