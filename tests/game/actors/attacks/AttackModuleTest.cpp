// The agents' attack module: hits at the clip's points on every loop, the finalising point just before its authored
// value, completion at the loop count or never, cancelling by range, view and death, invincibility and the laser
// ending with the attack that started them, and the handlers' hits.
#include "game/actors/attacks/AttackModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/GameTime.h"
#include "game/actors/attacks/AttackEvents.h"
#include "game/actors/attacks/LaserAttackHandler.h"
#include "game/actors/hazards/AttackIndicator.h"
#include "game/actors/hazards/LaserWeapon.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/spells/ConeAreaSpell.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/Unit.h"
#include "tests/game/actors/attacks/AttackFixture.h"

namespace vexa::test {

// A unit of 100 health: what a laser beam hurts.
class TestUnit : public Unit {
public:
    int MaxHealth() const override { return 100; }
    static void Reflect(engine::TypeBuilder<TestUnit>& t) { t.Base<Unit>(); }
};

// Notes the numbers its authored events hand it.
class AttackEventCounter : public engine::Component {
public:
    // Kept in the order of arrival, so a test can compare the whole sequence of events.
    std::vector<int> calls;
    // The authored argument arrives as a float and is cast to int, so that the lists compare
    // exactly.
    void Note(float n) { calls.push_back(static_cast<int>(n)); }
    static void Reflect(engine::TypeBuilder<AttackEventCounter>& t) { t.Method("Note", &AttackEventCounter::Note); }
};

namespace {

// Both classes are registered by name; the counter has to be, because the relay test names it in
// an agent's JSON.
const engine::TypeRegistrar<TestUnit> unitRegistrar("TestUnit");
const engine::TypeRegistrar<AttackEventCounter> counterRegistrar("AttackEventCounter");

// The order matters, since an attack goes to the first handler that accepts it. The laser handler
// stands last and refers to object 2, the inactive beam child made by MakeAttacker. Three
// projectiles over a spread of 4 end up 2 apart.
constexpr const char* kAllHandlers = R"({"$type": "MeleeAttackHandler"},
    {"$type": "RangedAttackHandler", "_projectileCount": 3, "_projectileSpread": 4},
    {"$type": "SpellAttackHandler"},
    {"$type": "LaserAttackHandler", "_laserWeapon": {"object": 2, "component": "LaserWeapon"}})";

// When each event came, in seconds of the attack's clip.
struct Timeline {
    std::vector<float> started, commits, completed, cancelled;
};

// Runs one agent with all four handlers against a hero and notes when the module's events arrive.
// Tests start attacks directly, move time on with Run and then compare the timeline.
class AttackModuleTest : public AttackFixture {
protected:
    static constexpr float kFrame = 0.01f;

    void SetUp() override {
        AttackFixture::SetUp();
        agent = MakeAttacker("Brute", kAllHandlers);
        ASSERT_NE(agent, nullptr);
        module = ModuleOf(*agent);
        ASSERT_NE(module, nullptr);
        // The hero's sphere has a radius of 0.5, so its surface is 1 unit from the agent, within
        // the range of 2 that most attacks here use.
        hero = MakeTarget(engine::Vector3(0, 0, 1.5f));
        module->AttackStarted.Add(this, [this] { timeline.started.push_back(elapsed); });
        module->AttackCommit.Add(this, [this] { timeline.commits.push_back(elapsed); });
        module->AttackCompleted.Add(this, [this] { timeline.completed.push_back(elapsed); });
        module->AttackCancelled.Add(this, [this] { timeline.cancelled.push_back(elapsed); });
    }

    void Run(float seconds) {
        // Rounded instead of truncated, because a quotient a hair below a whole number would lose
        // a frame.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            // The clock is moved before the tick, so an event raised in the tick carries the time
            // at the end of its frame. The game time gets the same step by hand.
            elapsed += kFrame;
            GameTime::ProgressTime(kFrame);
            Tick(kFrame);
        }
    }
    // Each time came within the frame that passed its expected moment.
    static void ExpectTimes(const std::vector<float>& seen, const std::vector<float>& expected,
                            const std::string& what) {
        // On a mismatch this leaves only the helper; the calling test goes on. An expected 0.297
        // accepts times from 0.296 to 0.308, which fits the frame ending at 0.30.
        ASSERT_EQ(seen.size(), expected.size()) << what;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GE(seen[i], expected[i] - 1e-3f) << what << " " << i;
            EXPECT_LE(seen[i], expected[i] + kFrame + 1e-3f) << what << " " << i;
        }
    }
    // A live unit of 100 health on the player's layer, in the laser's path.
    TestUnit* MakeKnight() {
        engine::SceneObject* body = engine::SceneObject::Create("Knight");
        body->SetLayer(kPlayerLayer);
        // This is the place where SetUp puts the hero, so tests that use the knight destroy the
        // hero first.
        body->transform().SetPosition(engine::Vector3(0, 0, 1.5f));
        body->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* knight = body->AddComponent<TestUnit>();
        knight->CollectComponents();
        knight->InitHealth();
        knight->ToggleActive(true);
        return knight;
    }
    // Probes by really hitting the target for 1, so a true answer costs it a point of health.
    bool Damageable(Target& target) {
        const int before = target.CurrentHealth();
        target.TakeDamage(AttackInfo(1, nullptr));
        return target.CurrentHealth() < before;
    }

    AIAgent* agent = nullptr;
    AttackModule* module = nullptr;
    TestTarget* hero = nullptr;
    Timeline timeline;
    float elapsed = 0.0f;
};

TEST_F(AttackModuleTest, HitsComeAtTheClipsPointsOnEveryLoopAndTheAttackCompletesAtItsLoopCount) {
    struct Case {
        const char* fields;
        std::vector<float> commits;
        std::vector<float> completed;
    };
    // An attack completes at 0.99 of its finalising value in its last loop: 0.9 gives 0.891, and
    // in the second loop 1.891. Hits due after that moment in the last loop are lost.
    const Case cases[] = {
        // Two points, two loops: four hits, completion at 0.99 of 0.9 in the second loop.
        {R"("_attackDelaysNormalized": [0.2, 0.5], "_finalizeAttackDelayNormalized": 0.9, "_attackLoops": 2)",
         {0.2f, 0.5f, 1.2f, 1.5f},
         {1.891f}},
        // Completing at 0.297 of the second loop: its 0.5 point hits nothing.
        {R"("_attackDelaysNormalized": [0.2, 0.5], "_finalizeAttackDelayNormalized": 0.3, "_attackLoops": 2)",
         {0.2f, 0.5f, 1.2f},
         {1.297f}},
        // No points: the finalising point hits.
        {R"("_attackDelaysNormalized": [], "_finalizeAttackDelayNormalized": 0.3, "_attackLoops": 1)",
         {0.297f},
         {0.297f}},
        // Endless and not cancellable: it never ends by itself.
        {R"("_attackDelaysNormalized": [0.5], "_attackLoops": -1)", {0.5f, 1.5f, 2.5f, 3.5f}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        timeline = {};
        elapsed = 0.0f;
        // Refilled for each case so that the health check below counts the hits of this attack
        // alone: four hits of 5 leave 80.
        hero->InitHealth();
        AttackData* attack =
            Attack("Swing" + std::to_string(n++), "MeleeAttackData", std::string(R"("_attackRange": 2, )") + c.fields);
        ASSERT_NE(attack, nullptr);
        module->StartAttack(hero, attack);
        // Four seconds cover two loops with room to spare and show the endless attack hitting four
        // times.
        Run(4.0f);
        ExpectTimes(timeline.commits, c.commits, std::string("commits of ") + c.fields);
        ExpectTimes(timeline.completed, c.completed, std::string("completion of ") + c.fields);
        EXPECT_TRUE(timeline.cancelled.empty());
        EXPECT_EQ(hero->CurrentHealth(), 100 - 5 * static_cast<int>(c.commits.size())) << c.fields;
        EXPECT_EQ(module->IsAttacking(), c.completed.empty());
        // The endless attack is still running at this point and has to be ended by hand.
        module->CancelAttack();
    }
}

TEST_F(AttackModuleTest, ACancellableAttackIsCancelledTheFrameAfterTheTargetLeavesRangeOrView) {
    struct Case {
        float degrees;
        float distanceToSurface;
        bool cancellable;
        bool cancelled;
    };
    // Range 2, angle 30 either side of the look direction.
    const Case cases[] = {
        {29, 1.0f, true, false}, {31, 1.0f, true, true}, {-31, 1.0f, true, true},
        {0, 1.95f, true, false}, {0, 2.05f, true, true}, {31, 2.05f, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        timeline = {};
        // Each attack starts with the hero straight ahead and in range, so the frames before the
        // move give no reason to cancel.
        hero->transform().SetPosition(engine::Vector3(0, 0, 1.5f));
        AttackData* attack =
            Attack("Guard" + std::to_string(n++), "MeleeAttackData",
                   std::string(R"("_attackRange": 2, "_attackAngle": 30, "_attackLoops": -1, "_canBeCancelled": )") +
                       (c.cancellable ? "true" : "false"));
        ASSERT_NE(attack, nullptr);
        module->StartAttack(hero, attack);
        Run(0.05f);
        ASSERT_TRUE(timeline.cancelled.empty());
        const float r = glm::radians(c.degrees);
        // An angle of 0 points along +z, where the agent looks. The range is measured to the
        // target's surface, so the sphere's radius of 0.5 is added to place its centre: 1.95 puts
        // it at 2.45.
        hero->transform().SetPosition(engine::Vector3(std::sin(r), 0, std::cos(r)) * (c.distanceToSurface + 0.5f));
        // A single frame has to be enough for the module to notice.
        Run(kFrame);
        EXPECT_EQ(timeline.cancelled.size(), c.cancelled ? 1u : 0u) << c.degrees << " " << c.distanceToSurface;
        EXPECT_EQ(module->IsAttacking(), !c.cancelled);
        if (module->IsAttacking()) module->CancelAttack();
    }
}

// A cancel fades the attack layer out; the next attack, started before that fade ends, must still play its clip.
TEST_F(AttackModuleTest, AnAttackStartedWhileTheCancelledOnesLayerFadesOutStillHitsAndCompletes) {
    AttackData* swing =
        Attack("Swing", "MeleeAttackData",
               R"("_attackRange": 2, "_attackDelaysNormalized": [0.5], "_finalizeAttackDelayNormalized": 0.9)");
    ASSERT_NE(swing, nullptr);
    module->StartAttack(hero, swing);
    Run(0.1f);
    module->CancelAttack();
    Run(0.05f);
    // Drops the events of the cancelled attack, so the counts below belong to the second one.
    timeline = {};
    module->StartAttack(hero, swing);
    // The second attack hits at 0.5 and completes at 0.891, both well within this time.
    Run(1.2f);
    EXPECT_EQ(timeline.commits.size(), 1u);
    EXPECT_EQ(timeline.completed.size(), 1u);
    EXPECT_FALSE(module->IsAttacking());
}

TEST_F(AttackModuleTest, TheAgentsDeathCancelsItsAttackAndNoMoreHitsCome) {
    AttackData* attack = Attack("Swing", "MeleeAttackData", R"("_attackRange": 2, "_attackDelaysNormalized": [0.5],
        "_attackLoops": -1)");
    module->StartAttack(hero, attack);
    Run(0.6f);
    ASSERT_EQ(timeline.commits.size(), 1u);
    Kill(*agent);
    // The cancellation is expected from the death itself, before another frame has run.
    EXPECT_EQ(timeline.cancelled.size(), 1u);
    // Had the attack gone on, hits would have followed at 1.5 and 2.5 seconds.
    Run(2.0f);
    EXPECT_EQ(timeline.commits.size(), 1u);
    EXPECT_EQ(hero->CurrentHealth(), 95);
}

TEST_F(AttackModuleTest, AnImmuneAttackKeepsTheAgentInvincibleOnlyUntilItEndsOrIsReplaced) {
    AttackData* immune = Attack("Roar", "MeleeAttackData", R"("_attackRange": 2, "_immuneDuringAttack": true,
        "_attackLoops": 1, "_finalizeAttackDelayNormalized": 0.5)");
    AttackData* plain = Attack("Swing", "MeleeAttackData", R"("_attackRange": 2, "_attackLoops": -1)");
    module->StartAttack(hero, immune);
    // No frame has run yet, so the protection must begin inside StartAttack.
    EXPECT_FALSE(Damageable(*agent));
    // The attack completes at 0.495, and the agent must be open to damage again from then on.
    Run(0.6f);
    ASSERT_EQ(timeline.completed.size(), 1u);
    EXPECT_TRUE(Damageable(*agent));

    // Replaced while running, by an attack that does not ask for it.
    module->StartAttack(hero, immune);
    EXPECT_FALSE(Damageable(*agent));
    module->StartAttack(hero, plain);
    EXPECT_TRUE(Damageable(*agent));
    // Replacing an attack ends its protection but raises no cancelled event.
    EXPECT_TRUE(timeline.cancelled.empty());

    module->StartAttack(hero, immune);
    module->CancelAttack();
    EXPECT_TRUE(Damageable(*agent));
}

TEST_F(AttackModuleTest, TheLaserIsShownWhileItsAttackRunsArmedByEachCommitAndPutAwayWhenReplacedOrCancelled) {
    // No handler before the laser takes a spell-less base attack.
    AttackData* beam = Attack("Beam", "AttackData", R"("_attackRange": 2, "_attackLoops": -1,
        "_attackDelaysNormalized": [0.5])");
    AttackData* swing = Attack("Swing", "MeleeAttackData", R"("_attackRange": 2, "_attackLoops": -1)");
    // The argument includes inactive objects; the beam starts inactive and would not be found
    // otherwise.
    LaserWeapon* laser = agent->GetComponentInChildren<LaserWeapon>(true);
    ASSERT_NE(laser, nullptr);
    TestUnit* knight = MakeKnight();
    // The hero stands where the knight does and would be in the beam's way.
    engine::Object::Destroy(&hero->sceneObject());
    Tick(kFrame);
    module->StartAttack(knight, beam);
    ASSERT_NE(dynamic_cast<LaserAttackHandler*>(module->ActiveAttackHandler()), nullptr);
    EXPECT_TRUE(laser->sceneObject().activeSelf());
    Run(0.7f);
    EXPECT_EQ(knight->CurrentHealth(), 95);  // one commit, one hit of the agent's damage
    // The commit at 0.5 armed the beam for one hit. Once that is spent it stays harmless until the
    // next commit, although the attack is still running.
    EXPECT_FALSE(laser->CanDealDamage());

    module->StartAttack(knight, swing);
    // Starting another attack must put the laser away at once, with no frame in between.
    EXPECT_FALSE(laser->sceneObject().activeSelf());
    module->StartAttack(knight, beam);
    EXPECT_TRUE(laser->sceneObject().activeSelf());
    module->CancelAttack();
    EXPECT_FALSE(laser->sceneObject().activeSelf());
}

// Someone else the laser may burn for.
class StandInAttacker : public engine::Component, public IAttackInfoProvider {
public:
    // Differs from the agent's damage of 5, so the knight's health tells whose attack the beam
    // carries: 100 - 30 = 70.
    int Damage() const override { return 30; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }
};

TEST_F(AttackModuleTest, TheLaserHandlerArmsTheBeamForItsAttackerOnlyWhileItLives) {
    LaserWeapon* laser = agent->GetComponentInChildren<LaserWeapon>(true);
    LaserAttackHandler* handler = nullptr;
    // The handler is taken out of the module and called directly, so the test decides who the
    // attacker is and when the attack starts and ends.
    for (const std::unique_ptr<AttackModuleHandler>& h : module->AttackHandlers())
        if (auto* l = dynamic_cast<LaserAttackHandler*>(h.get())) handler = l;
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(laser, nullptr);
    engine::Object::Destroy(&hero->sceneObject());
    struct Case {
        const char* name;
        bool destroyed;
        int healthAfter;
    };
    // The gone one first: the weapon has never been set up, so only the handler could arm it.
    for (const Case& c : {Case{"destroyed", true, 100}, Case{"alive", false, 70}}) {
        SCOPED_TRACE(c.name);
        TestUnit* knight = MakeKnight();
        auto* attacker = engine::SceneObject::Create("Stranger")->AddComponent<StandInAttacker>();
        handler->SetAttacker(attacker);
        // The handler still holds its reference, and it has to notice by itself that the attacker
        // is gone.
        if (c.destroyed) engine::Object::Destroy(attacker);
        Tick(kFrame);

        handler->OnAttackStarted();
        // The beam is shown in both cases; what a destroyed attacker changes is that it hurts
        // nobody.
        EXPECT_TRUE(laser->sceneObject().activeSelf());
        // Called by hand in place of the commit that a running attack would bring.
        laser->DealDamage();
        Run(0.2f);
        EXPECT_EQ(knight->CurrentHealth(), c.healthAfter);
        handler->OnAttackEnded();
        // Removed before the next round, so that one knight at a time stands in the beam.
        engine::Object::Destroy(&knight->sceneObject());
        Tick(kFrame);
    }
}

TEST_F(AttackModuleTest, AnAttackNoHandlerTakesPlaysItsClipHitsNothingAndCompletesByItsLoopCount) {
    AIAgent* meleeOnly = MakeAttacker("Fighter", R"({"$type": "MeleeAttackHandler"})");
    ASSERT_NE(meleeOnly, nullptr);
    AttackModule* m = ModuleOf(*meleeOnly);
    int started = 0, commits = 0, completed = 0;
    m->AttackStarted.Add(this, [&] { ++started; });
    m->AttackCommit.Add(this, [&] { ++commits; });
    m->AttackCompleted.Add(this, [&] { ++completed; });
    // With the default finalising value of 0.3 and two loops, this attack completes at 1.297.
    AttackData* arrows = Attack("Volley", "RangedAttackData", R"("_attackRange": 2, "_attackLoops": 2,
        "_attackDelaysNormalized": [0.2])");
    m->StartAttack(hero, arrows);
    EXPECT_EQ(m->ActiveAttackHandler(), nullptr);
    Run(2.5f);
    EXPECT_EQ(started, 1);
    // The hit point at 0.2 passes in both loops, but without a handler no commit is raised.
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hero->CurrentHealth(), 100);
}

TEST_F(AttackModuleTest, AnAttackWithoutDataIsAnErrorNamingTheAgentAndEndsAsCancelled) {
    module->StartAttack(hero, nullptr);
    // The caller still gets an ending: the cancelled event comes although no start was announced.
    EXPECT_EQ(timeline.cancelled.size(), 1u);
    EXPECT_TRUE(timeline.started.empty());
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Brute"), std::string::npos) << errors[0];
}

TEST_F(AttackModuleTest, ThreeProjectilesFanOutEvenlyAcrossTheSpreadAtTheAimPointAllAtOneRange) {
    engine::Physics::SetGravity(engine::Vector3(0, -9.81f, 0));
    hero->transform().SetPosition(engine::Vector3(0, 0, 6));
    // No projectile type is given, so the default Arrow is used, the one type the fixture has a
    // template for. The target mask 64 is 1 << 6, the bit of kPlayerLayer.
    AttackData* volley = Attack("Volley", "RangedAttackData", R"("_attackRange": 8, "_attackLoops": 1,
        "_attackDelaysNormalized": [0.2], "_targetLayers": 64)");
    module->StartAttack(hero, volley);
    // Stops just after the hit point at 0.2, while the projectiles are still in the air.
    Run(0.25f);
    ASSERT_EQ(timeline.commits.size(), 1u);
    std::vector<engine::Vector3> points;
    for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        // Projectiles not in flight, such as those waiting in a pool, are left out.
        if (p->InFlight()) points.push_back(p->TargetPoint());
    }
    ASSERT_EQ(points.size(), 3u);
    // The search promises no order, so the points are sorted from left to right before they are
    // compared.
    std::sort(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
    // Offsets -2, 0, +2 at the aim point 6 ahead, brought back to its range of 6.
    const float side = 6.0f * std::sin(std::atan(2.0f / 6.0f));
    const float xs[] = {-side, 0.0f, side};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(points[i].x, xs[i], 1e-3f);
        EXPECT_NEAR(glm::length(points[i]), 6.0f, 1e-3f);
    }
    // The middle one lands on the hero.
    Run(3.0f);
    // One hit of 5: the outer two land about 1.9 to the sides and miss the hero.
    EXPECT_EQ(hero->CurrentHealth(), 95);
}

TEST_F(AttackModuleTest, ASpellIsCastAtTheCasterOrAtTheTargetAndAttachedWhenAsked) {
    struct Case {
        const char* position;
        bool attach;
        engine::Vector3 at;
        bool underTarget;
        // The sweep hurts what lies ahead of it, not what stands at its centre.
        int health;
    };
    // From the caster, the hero 1.5 ahead lies inside the sweep's radius of 4 and is hurt. Cast at
    // the target, the hero stands at the centre and keeps its health.
    const Case cases[] = {
        {"Caster", false, {0, 0, 0}, false, 95},
        {"Target", false, {0, 0, 1.5f}, false, 100},
        {"Target", true, {0, 0, 1.5f}, true, 100},
    };
    int n = 0;
    for (const Case& c : cases) {
        AttackData* slam = Attack("Sweep" + std::to_string(n++), "SpellAttackData",
                                  std::string(R"("_attackRange": 2, "_attackLoops": 1, "_attackDelaysNormalized": [0.2],
            "_spellType": "StaffSweep", "_layersToTarget": 64, "_castPosition": ")") +
                                      c.position + R"(", "_attachToTarget": )" + (c.attach ? "true" : "false"));
        hero->InitHealth();
        module->StartAttack(hero, slam);
        Run(0.25f);
        std::vector<ConeAreaSpell*> spells;
        for (ConeAreaSpell* s : engine::FindObjectsOfType<ConeAreaSpell>())
            spells.push_back(s);
        // One spell per case also shows that the spell of the case before is gone.
        ASSERT_EQ(spells.size(), 1u) << c.position;
        EXPECT_NEAR(glm::distance(spells[0]->transform().position(), c.at), 0.0f, 1e-4f) << c.position;
        EXPECT_EQ(spells[0]->transform().parent() == &hero->transform(), c.underTarget) << c.position;
        EXPECT_EQ(hero->CurrentHealth(), c.health) << c.position;
        ASSERT_NE(spells[0]->Attack(), nullptr);
        // Wherever the spell is placed, the attack it carries still belongs to the agent.
        EXPECT_EQ(spells[0]->Attack()->Transform(), &agent->transform());
        // The sweep lasts 5 seconds, so it is over before the next case starts.
        Run(6.0f);  // the spell ends and goes back to its pool
        module->CancelAttack();
    }
}

TEST_F(AttackModuleTest, AMeleeWarningSitsUnderTheAgentUntilTheFinalisingPointARangedOneWhereTheTargetStood) {
    Write("templates/Warning.json", R"({"objects": [{"id": 1, "name": "Warning", "components": [
        {"type": "AttackIndicator"}]}]})");
    struct Case {
        const char* type;
        engine::Vector3 at;
        bool underAgent;
        float activeTime;
    };
    const Case cases[] = {
        // 0.3 of the one-second clip.
        {"MeleeAttackData", {0, 0, 0}, true, 0.3f},
        // Until the shot lands; before any shot, the markers' own five seconds.
        {"RangedAttackData", {0, 0, 1.5f}, false, AttackIndicator::TimeoutTimer},
    };
    for (const Case& c : cases) {
        const bool ranged = std::string(c.type) == "RangedAttackData";
        AttackData* attack = Attack(std::string("Warned") + c.type, c.type,
                                    std::string(R"("_attackRange": 2, "_attackLoops": 1,
            "_finalizeAttackDelayNormalized": 0.3, "_attackIndicator": {"template": "templates/Warning.json"})") +
                                        (ranged ? R"(, "_aimAtTarget": false)" : ""));
        ASSERT_NE(attack, nullptr);
        module->StartAttack(hero, attack);
        ASSERT_NE(module->ActiveAttackHandler(), nullptr) << c.type;
        // Read right after the start with no frame run, so the warning's timer still holds its
        // full value.
        AttackIndicator* warning = module->ActiveAttackHandler()->Indicator();
        ASSERT_NE(warning, nullptr) << c.type;
        EXPECT_NEAR(glm::distance(warning->transform().position(), c.at), 0.0f, 1e-4f) << c.type;
        EXPECT_EQ(warning->transform().parent() == &agent->transform(), c.underAgent) << c.type;
        EXPECT_NEAR(warning->activeTimer(), c.activeTime, 1e-4f) << c.type;
        module->CancelAttack();
    }
}

TEST_F(AttackModuleTest, TheEventRelayTurnsTheModulesEventsIntoItsListsOnlyWhileEnabled) {
    // Builds an authored event list with one call to the counter on object 1, the agent itself.
    // The number tells the events apart: 1 start, 2 commit, 3 complete, 4 cancelled.
    auto note = [](int n) {
        return R"([{"object": 1, "component": "AttackEventCounter", "method": "Note", "arg": )" + std::to_string(n) +
               "}]";
    };
    // The behaviour text carries two components here, the counter and the relay that calls it.
    AIAgent* herald = MakeAttacker("Herald", R"({"$type": "MeleeAttackHandler"})",
                                   R"({"type": "AttackEventCounter"}, {"type": "AttackEvents", "fields": {
            "_attackModule": {"object": 1, "component": "AttackModule"}, "_onAttackStart": )" +
                                       note(1) + R"(, "_onAttackCommit": )" + note(2) + R"(, "_onAttackComplete": )" +
                                       note(3) + R"(, "_onAttackCancelled": )" + note(4) + "}}");
    ASSERT_NE(herald, nullptr);
    auto* counter = herald->GetComponent<AttackEventCounter>();
    auto* relay = herald->GetComponent<AttackEvents>();
    AttackModule* m = ModuleOf(*herald);
    AttackData* swing = Attack("Swing", "MeleeAttackData", R"("_attackRange": 2, "_attackDelaysNormalized": [0.2],
        "_attackLoops": 1, "_finalizeAttackDelayNormalized": 0.5)");
    m->StartAttack(hero, swing);
    Run(0.6f);
    EXPECT_EQ(counter->calls, (std::vector<int>{1, 2, 3}));
    // The start and cancel that follow must leave no trace in the counter.
    relay->SetEnabled(false);
    m->StartAttack(hero, swing);
    m->CancelAttack();
    // After enabling again, each event arrives once. A second 1 or 4 in the list would mean that
    // the relay had subscribed twice.
    relay->SetEnabled(true);
    m->StartAttack(hero, swing);
    m->CancelAttack();
    EXPECT_EQ(counter->calls, (std::vector<int>{1, 2, 3, 1, 4}));
}

}  // namespace
}  // namespace vexa::test
