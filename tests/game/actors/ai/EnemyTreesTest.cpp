// The game's ranged, caster and laser trees on the small walled grid: each enemy spots its target, walks into its
// attack's reach and hurts it its own way (a projectile, a spell cast at itself, a laser beam); and the spell cast
// holds the caster in place for its time and gives the walk back, also when cut short.
#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/hazards/LaserWeapon.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/spells/ConeAreaSpell.h"
#include "game/actors/targets/Unit.h"
#include "tests/game/actors/attacks/AttackFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// A unit of 100 health on the player's layer: what every kind of attack hurts, a laser beam included.
class TreeVictim : public Unit {
public:
    // Both tests read damage as a drop from this number: one hit of 5 leaves 95, a hit of 5 times
    // 2 leaves 90.
    int MaxHealth() const override { return 100; }
    static void Reflect(engine::TypeBuilder<TreeVictim>& t) { t.Base<Unit>(); }
};

namespace {

using engine::Vector3;

// A namespace-scope object, so the type is registered under this name before a test body runs.
const engine::TypeRegistrar<TreeVictim> victimRegistrar("TreeVictim");

// A template with four placeholders, NAME, TREE, HANDLERS and ATTACK, that MakeEnemy fills in.
// HANDLERS stands inside the array brackets, so an empty string gives an empty handler list. The
// path follower sits on the body (object 1), and the Legs child only refers to it. The Beam child
// starts inactive, so an active beam during a test means that the attack switched it on. Hit mask
// 64 is bit 6, the player's layer.
constexpr const char* kEnemy = R"({"objects": [{"id": 1, "name": "NAME", "layer": 8, "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "TREE"}},
    {"type": "AnimationPlayer"},
    {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
    {"type": "CapsuleCollider"},
    {"type": "AgentPathFollower"},
    {"type": "LocationFinderModule"},
    {"type": "AttackModule", "fields": {"_attackHandlers": [HANDLERS]}},
    {"type": "AttackBehaviorComponent", "fields": {"_aggroRange": 8, "_deaggroRange": 10, "_turnSpeed": 4,
        "_attackGetter": {"$type": "IndexAttackGetter", "_attacks": [{"asset": "ATTACK"}]}}},
    {"type": "HumanAgent", "fields": {"_agentType": "HumanAxe",
        "_stats": {"asset": "assets/agents/GruntStats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
        "_collider": {"object": 1, "component": "CapsuleCollider"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_locationModule": {"object": 1, "component": "LocationFinderModule"}}}]},
    {"id": 3, "name": "Beam", "parent": 1, "active": false, "components": [
        {"type": "LaserWeapon", "fields": {"_hitMask": 64}}]}]})";

class EnemyTreesTest : public AttackFixture {
protected:
    // The base fixture is set up first. Gravity is set through a static call, so it is set again
    // before each test instead of relying on what ran earlier.
    void SetUp() override {
        AttackFixture::SetUp();
        engine::Physics::SetGravity(Vector3(0, -9.81f, 0));
        ScanWalledGround();
    }

    // Fills the template and creates the enemy at the given place. `attack` is the path of an
    // attack asset, so callers create that asset with Attack() under the matching name first.
    // `handlers` is raw JSON, and empty for an enemy whose module handles no attack.
    AIAgent* MakeEnemy(const std::string& name, const std::string& tree, const std::string& handlers,
                       const std::string& attack, Vector3 at) {
        // The template names the tree by its path, so the tree file is copied before the enemy is
        // made from that template.
        CopyGameContent(tree);
        std::string text = Replaced(kEnemy, "NAME", name);
        text = Replaced(text, "TREE", tree);
        text = Replaced(text, "HANDLERS", handlers);
        return MakeFrom(name, Replaced(text, "ATTACK", attack), at);
    }
    // Builds the victim by hand, with no template to wire it. The collider is added before
    // CollectComponents, and health is filled before the unit is made active.
    TreeVictim* MakeVictim(Vector3 at) {
        engine::SceneObject* object = engine::SceneObject::Create("Victim");
        object->SetLayer(kPlayerLayer);
        object->transform().SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* victim = object->AddComponent<TreeVictim>();
        victim->CollectComponents();
        victim->InitHealth();
        victim->ToggleActive(true);
        return victim;
    }
};

// One kind of enemy. The label does three jobs: it names the enemy, names its attack asset, and
// picks which of the three signs of attack the test expects. `reach` repeats the _attackRange
// written in attackFields, so the two must be changed together.
struct EnemyCase {
    const char* label;
    const char* tree;
    const char* handlers;
    const char* attackType;
    const char* attackFields;
    float reach;
};

class EnemyTreeTest : public EnemyTreesTest, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyTreeTest, TheEnemyWalksIntoItsReachAndHurtsItsTargetItsOwnWay) {
    const EnemyCase& c = GetParam();
    // Created before the enemy, whose template refers to it as assets/attacks/<label>.json.
    AttackData* attack = Attack(c.label, c.attackType, c.attackFields);
    ASSERT_NE(attack, nullptr);
    AIAgent* enemy =
        MakeEnemy(c.label, c.tree, c.handlers, std::string("assets/attacks/") + c.label + ".json", {1, 0, 1});
    ASSERT_NE(enemy, nullptr);
    // The caster's spell is the sweep the test's templates hold.
    enemy->SetVariable("spellType", engine::bt::VariableValue(static_cast<int>(SpellType::StaffSweep)));
    // From (1, 1) to (6, 5) is about 6.4 between centres: inside the aggro range of 8, so the
    // enemy can spot it from the start, and outside the longest reach of 5.
    TreeVictim* victim = MakeVictim({6, 0, 5});
    const float startDistance = std::sqrt(victim->GetSqrDistance(enemy->transform().position()));
    // Without this check a case could pass with an enemy that never takes a step.
    ASSERT_GT(startDistance, c.reach);

    // These latch: once seen, a sign stays true, even if the projectile or spell is gone again by
    // the frame in which the damage shows.
    bool projectile = false, spell = false, beam = false;
    float reachAtHit = -1.0f;
    // The beam object starts inactive, so the search is told to include inactive objects.
    const LaserWeapon* laser = enemy->GetComponentInChildren<LaserWeapon>(true);
    ASSERT_NE(laser, nullptr);
    // Steps at most 900 frames of 0.01 s, 9 s of game time, and stops at the first change of
    // health, so a second hit cannot add to the damage checked below.
    EXPECT_TRUE(PollUntil(
        "the victim is hit", [&] { return victim->CurrentHealth() != 100; },
        Poll::Frames(900,
                     [&](int) {
                         Tick(0.01);
                         projectile = projectile || !engine::FindObjectsOfType<Projectile>().empty();
                         spell = spell || !engine::FindObjectsOfType<ConeAreaSpell>().empty();
                         beam = beam || laser->sceneObject().activeSelf();
                         // Overwritten in each frame, so after the poll it holds the distance in
                         // the last frame stepped, the one with the hit.
                         reachAtHit = std::sqrt(victim->GetSqrDistance(enemy->transform().position()));
                     })))
        << c.label;
    // One hit of the grunt's damage 5.
    EXPECT_EQ(victim->CurrentHealth(), 95) << c.label;
    // For the ranged enemy, for example, the limit is 5 + 0.05 = 5.05.
    EXPECT_LE(reachAtHit, c.reach + 0.05f) << c.label << ": it hurts only from within its reach";
    const std::string how = c.label;
    // Each comparison works both ways: the enemy's own sign must have appeared and the other two
    // must not. For "Laser", `beam` must be true while `projectile` and `spell` stay false.
    EXPECT_EQ(projectile, how == "Ranged") << c.label;
    EXPECT_EQ(spell, how == "Caster") << c.label;
    EXPECT_EQ(beam, how == "Laser") << c.label;
    EXPECT_TRUE(Errors().empty()) << c.label << ::testing::PrintToString(Errors());
}

// The last argument turns the label into the test's name, so labels must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyTreeTest,
    ::testing::Values(
        EnemyCase{"Ranged", "trees/agents/RangedEnemy.json",
                  R"({"$type": "RangedAttackHandler", "_projectileCount": 1})", "RangedAttackData",
                  R"("_attackRange": 5, "_attackDelaysNormalized": [0.2], "_targetLayers": 64, "_delay": 2,
                  "_projectileType": "Arrow", "_aimAtTarget": true)",
                  5.0f},
        // The caster hurts through its own cast, not its module.
        EnemyCase{"Caster", "trees/agents/CasterEnemy.json", "", "SpellAttackData", R"("_attackRange": 3, "_delay": 2)",
                  3.0f},
        EnemyCase{
            "Laser", "trees/agents/LaserEnemy.json",
            R"({"$type": "LaserAttackHandler", "_laserWeapon": {"object": 3, "component": "LaserWeapon"}})",
            "AttackData",
            R"("_attackRange": 4, "_attackDelaysNormalized": [0.5], "_finalizeAttackDelayNormalized": 0.9, "_delay": 2)",
            4.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// Drives the cast task alone in a small tree, ticked by hand, to check the hold on the path
// follower tick by tick: once to the end and once aborted.
TEST_F(EnemyTreesTest, TheCastHoldsTheCasterForItsTimeAndGivesItsWalkBackAlsoWhenCutShort) {
    AttackData* attack = Attack("Hex", "SpellAttackData", R"("_damageMultiplier": 2)");
    // The idle tree stands in the caster's template, and the cast comes from the separate tree
    // built below.
    AIAgent* caster = MakeEnemy("Hexer", "trees/agents/Idle.json", "", "assets/attacks/Hex.json", {1, 0, 1});
    ASSERT_NE(caster, nullptr);
    auto* legs = caster->sceneObject().GetComponent<AgentPathFollower>();
    // Two units from the caster along z.
    TreeVictim* ahead = MakeVictim({1, 0, 3});
    // The agent, legs and attack variables have no value in the file. They are live objects, so
    // they are bound after the tree has loaded.
    Write("trees/cast.json", R"({"variables": [{"name": "agent", "type": "SharedAgent"},
        {"name": "legs", "type": "SharedPathfinder"}, {"name": "attack", "type": "SharedAttackData"},
        {"name": "spell", "type": "SharedSpellType", "value": 1},
        {"name": "clip", "type": "SharedAnimation", "value": {"asset": "anim/loop.json"}}],
        "root": {"kind": "PreformChargedSpellAttack", "inputs": {"agent": {"var": "agent"},
        "spellType": {"var": "spell"}, "attackTime": 0.25, "attackData": {"var": "attack"}, "targetLayer": 64,
        "spellAnimation": {"var": "clip"}, "pathfinder": {"var": "legs"}}}})");
    engine::SceneObject* owner = engine::SceneObject::Create("Caster tree");
    // Kept inactive while the path and the start flag are set, so that activation finds both in
    // place.
    owner->SetActive(false);
    auto* tree = owner->AddComponent<engine::bt::BehaviorTree>();
    tree->tree = "trees/cast.json";
    // The test ticks the root itself; a tree that also ran on its own would upset the count of
    // ticks.
    tree->startWhenEnabled = false;
    owner->SetActive(true);
    // A loaded tree has its variables, and the SetVariable calls below need them.
    ASSERT_FALSE(tree->variables().empty()) << ::testing::PrintToString(Errors());
    tree->SetVariable("agent", caster);
    tree->SetVariable("legs", legs);
    tree->SetVariable("attack", attack);

    // The world moves 0.1 s first, then the task is ticked once and its status returned.
    const auto tick = [&] {
        Tick(0.1);
        return tree->root()->Tick();
    };
    EXPECT_EQ(tick(), engine::bt::TaskStatus::Running);
    EXPECT_FALSE(legs->enabled());
    // A step of the world without ticking the task, after which the sweep must have landed.
    Tick(0.1);
    // The sweep ahead of the caster hurts with the caster's damage 5 times the attack's 2.
    EXPECT_EQ(ahead->CurrentHealth(), 90);
    EXPECT_EQ(tick(), engine::bt::TaskStatus::Running);
    EXPECT_EQ(tick(), engine::bt::TaskStatus::Running);
    // By now 0.4 s have passed since the first tick, beyond the attackTime of 0.25, and the
    // follower must be enabled again.
    EXPECT_EQ(tick(), engine::bt::TaskStatus::Success);
    EXPECT_TRUE(legs->enabled());

    // Ticking a finished root starts a second cast, which takes hold of the follower again.
    EXPECT_EQ(tick(), engine::bt::TaskStatus::Running);
    EXPECT_FALSE(legs->enabled());
    // Aborted after one tick, well before its time is up, the task never reaches success, so the
    // walk must be given back by the abort itself.
    tree->root()->Abort();
    EXPECT_TRUE(legs->enabled());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace vexa::test
