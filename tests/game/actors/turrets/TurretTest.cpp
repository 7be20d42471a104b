// A turret engages the best viable target inside the cone of its base, turns toward it a step at a time, shoots
// once aimed and at its interval, and lets a target go when it is destroyed.
#include "game/actors/turrets/Turret.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/projectiles/StraightProjectile.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "tests/game/actors/areas/AreaTesting.h"

namespace vexa::test {

// Counts the turret's authored events.
class TurretEventCounter : public engine::Component {
public:
    // Counts how often the event was raised, so a test can tell one engagement reported once from
    // one reported at every step.
    int set = 0;
    int lost = 0;
    int shots = 0;
    int deaths = 0;
    void Set() { ++set; }
    void Lost() { ++lost; }
    void Shot() { ++shots; }
    void Died() { ++deaths; }
    static void Reflect(engine::TypeBuilder<TurretEventCounter>& t) {
        // The event lists in a template name their handler by string, so these names must match
        // the "method" values in EventTurret.json.
        t.Method("Set", &TurretEventCounter::Set)
            .Method("Lost", &TurretEventCounter::Lost)
            .Method("Shot", &TurretEventCounter::Shot)
            .Method("Died", &TurretEventCounter::Died);
    }
};

// A player-side target whose priority the test chooses.
class RankedTarget : public TestTarget {
public:
    // Writes the field inherited from the base target, which leaves everything else about the
    // target unchanged.
    void SetPriority(vexa::TargetPriority priority) { _priority = priority; }
};

namespace {

const engine::TypeRegistrar<TurretEventCounter> counterRegistrar("TurretEventCounter");

// The turret template written in this file selects it through _attackLayers 64, which is 1 << 6.
// Changing one without the other leaves the enemies unseen by that turret.
constexpr int kPlayerLayer = 6;

float DegreesBetween(engine::Vector3 a, engine::Vector3 b) {
    // Rounding can bring the dot product of two equal directions slightly above 1, where acos
    // gives NaN, hence the clamp. Both vectors must have a length other than zero, or normalize
    // has nothing to divide by.
    return std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

// Measures from +z toward +x on the ground plane: 0 degrees at distance 4 is (0, 0, 4), 90 degrees
// is (4, 0, 0), and a negative angle lies on the -x side.
engine::Vector3 AtAngle(float degrees, float distance) {
    const float r = degrees * 3.14159265f / 180.0f;
    return engine::Vector3(std::sin(r), 0.0f, std::cos(r)) * distance;
}

}  // namespace

class TurretTest : public AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        CopyGameContent("templates/turrets/Turret.json");
        // The chain is built from its end: resources name the templates database, which names the
        // bullet, which names its model. All of it is written before the resources are loaded.
        Write("templates/Bullet.json", R"({"objects": [{"id": 1, "name": "Bullet", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false}},
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
            {"type": "StraightProjectile", "fields": {"_rb": {"object": 1, "component": "Rigidbody"},
                "_visualTemplate": {"template": "templates/Model.json"},
                "_projectileSpeed": 20, "_projectileLifeTime": 1}}]}]})");
        Write("templates/Model.json", R"({"objects": [{"id": 1, "name": "Model"}]})");
        Write("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {"_projectiles": {
            "Bullet": {"template": "templates/Bullet.json"}}}})");
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_templatesDatabase": {"asset": "assets/templates.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        // The services hand these resources to the game code, so this has to be in place before a
        // turret looks up its "Bullet" projectile.
        services->resources = *resources;
    }

    Turret* MakeTurret(const std::string& path = "templates/turrets/Turret.json") {
        auto loaded = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        // Turret must be on the template's root object, since the lookup does not go into
        // children. The step after it runs before a test has placed its enemies, so the shoot
        // timer has not started when the turret is returned.
        Turret* turret = engine::Instantiate(**loaded)->GetComponent<Turret>();
        Tick(engine::Time::fixedDeltaTime());  // its first frame: health and activity
        return turret;
    }
    // A player-side target of `priority` with a sphere of `radius`.
    TestTarget* Enemy(engine::Vector3 position, TargetPriority priority = TargetPriority::Medium, float radius = 0.5f) {
        engine::SceneObject* object = engine::SceneObject::Create("Enemy");
        object->SetLayer(kPlayerLayer);
        object->transform().SetPosition(position);
        // The radius moves the collider's surface without moving its centre, which is what the
        // nearest-surface test relies on.
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* target = object->AddComponent<RankedTarget>();
        target->SetPriority(priority);
        // Done by hand once the collider is on the object, so that it is there to be collected;
        // the health is set up before the target is switched on.
        target->CollectComponents();
        target->InitHealth();
        target->ToggleActive(true);
        return target;
    }
    // Advances the game by n fixed steps, the unit in which the tests count turning and shooting.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            Tick(engine::Time::fixedDeltaTime());
    }
    static engine::Vector3 Aim(const Turret& turret) {
        // The rotator has to be the first child of the turret's root. Its forward is taken in
        // world space, so it can be compared with the directions from AtAngle.
        return turret.sceneObject().transform().children()[0]->forward();
    }
    static std::vector<StraightProjectile*> Flying() {
        std::vector<StraightProjectile*> out;
        // Leaves out projectiles that exist but are not in flight, so the count is that of shots
        // under way.
        for (StraightProjectile* p : engine::FindObjectsOfType<StraightProjectile>())
            if (p->InFlight()) out.push_back(p);
        return out;
    }
};

TEST_F(TurretTest, OnlyTargetsInsideTheConeOfItsBaseAreEngagedWhateverTheBarrelFaces) {
    struct Case {
        float degrees;
        bool engaged;
    };
    // The pairs close in on the edge of the cone from both sides: 22 degrees is in and 23 is out,
    // so the limit lies between them, and the negative angles show that it is the same to the
    // left.
    for (const Case c : {Case{22.0f, true}, Case{23.0f, false}, Case{-22.0f, true}, Case{-23.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        Turret* turret = MakeTurret();
        ASSERT_NE(turret, nullptr);
        // The barrel already faces the target: only the base decides.
        turret->sceneObject().transform().children()[0]->SetRotation(
            glm::quatLookAtLH(glm::normalize(AtAngle(c.degrees, 1.0f)), engine::Vector3(0, 1, 0)));
        TestTarget* target = Enemy(AtAngle(c.degrees, 4.0f));
        Step();
        // When the target is outside the cone this requires that it was not chosen, though its
        // distance and layer are the same as in the engaged cases.
        EXPECT_EQ(turret->BestTarget() == target, c.engaged);
        // The turret and the target both go before the next case, and the tick carries out the
        // destruction. Otherwise an older target could be picked by the next turret.
        engine::Object::Destroy(&turret->sceneObject());
        engine::Object::Destroy(&target->sceneObject());
        Tick();
    }
}

TEST_F(TurretTest, PriorityComesFirstThenTheNearestColliderSurface) {
    Turret* turret = MakeTurret();
    ASSERT_NE(turret, nullptr);
    TestTarget* nearMedium = Enemy(engine::Vector3(0, 0, 2));
    // Its centre is about 4.53 away against 2 for the other one, so picking it shows that priority
    // outweighs distance.
    TestTarget* farHigh = Enemy(engine::Vector3(0.5f, 0, 4.5f), TargetPriority::High);
    Step();
    EXPECT_EQ(turret->BestTarget(), farHigh);

    // Both go, since the high one left standing would win the next comparison whatever the
    // distances.
    engine::Object::Destroy(&farHigh->sceneObject());
    engine::Object::Destroy(&nearMedium->sceneObject());
    Tick();
    // The wider one's centre is farther but its surface is nearer.
    Enemy(engine::Vector3(0, 0, 3.6f), TargetPriority::Medium, 0.1f);
    // This centre is about 4.01 away, and minus the radius of 0.8 its surface is at about 3.21.
    // The small one has its surface at 3.6 - 0.1 = 3.5. Measuring to centres would pick the small
    // one.
    TestTarget* wide = Enemy(engine::Vector3(0.3f, 0, 4.0f), TargetPriority::Medium, 0.8f);
    Step();
    EXPECT_EQ(turret->BestTarget(), wide);
}

TEST_F(TurretTest, TheBarrelTurnsAtMostItsSpeedPerStepAndTheTimerCountsOnlyOnceAimed) {
    Turret* turret = MakeTurret();
    ASSERT_NE(turret, nullptr);
    // Twenty degrees is inside the cone and takes exactly two steps at the ten degrees the turret
    // turns per step.
    Enemy(AtAngle(20.0f, 4.0f));
    Step();
    EXPECT_NEAR(DegreesBetween(Aim(*turret), engine::Vector3(0, 0, 1)), 10.0f, 1e-3f);
    // After one step the barrel is still 10 degrees off, so no time may have been counted yet.
    EXPECT_EQ(turret->ShootTimer(), 0.0f);
    Step();
    EXPECT_NEAR(DegreesBetween(Aim(*turret), engine::Vector3(0, 0, 1)), 20.0f, 1e-3f);
    // The step that completes the turn also counts: the timer holds one fixed step and not zero.
    EXPECT_NEAR(turret->ShootTimer(), engine::Time::fixedDeltaTime(), 1e-6f);
}

TEST_F(TurretTest, OnceAimedItShootsAtItsIntervalWithItselfAsTheAttacker) {
    Turret* turret = MakeTurret();
    ASSERT_NE(turret, nullptr);
    // Straight ahead of the resting barrel, so no step is spent on turning and the interval can be
    // counted from the first one.
    TestTarget* target = Enemy(engine::Vector3(0, 0, 4));
    Step(49);  // aimed from the first step: 49 steps of the 50 of one second
    EXPECT_TRUE(Flying().empty());
    Step(2);  // a sum of 50 steps may fall a hair short of the second
    // Reports logged errors before the flight is checked, so that if no projectile was made the
    // output also shows why.
    for (const auto& e : Logged(engine::LogType::Error))
        ADD_FAILURE() << e;
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    // The shot is aimed at the centre of the target's collider bounds, compared exactly and not
    // within a tolerance.
    EXPECT_EQ(flying[0]->TargetPoint(), target->Collider()->bounds().center);
    ASSERT_TRUE(flying[0]->GetAttackInfo());
    // The damage comes from the copied turret template and not from this test, so a change to that
    // content has to be made here too.
    EXPECT_EQ(flying[0]->GetAttackInfo()->Damage(), 10);
    EXPECT_EQ(flying[0]->GetAttackInfo()->Transform(), &turret->transform());
    // The shot puts the timer back to exactly zero, so no leftover time shortens the wait for the
    // next one.
    EXPECT_EQ(turret->ShootTimer(), 0.0f);
}

TEST_F(TurretTest, ADestroyedTargetIsLetGoTheBarrelReturnsAndEachEngagementRaisesSetAndLostOnce) {
    // Both components sit on object 1, so the turret raises its events on its own counter. The 20
    // of _maxHealth is what the killing hit below has to match.
    Write("templates/EventTurret.json", R"({"objects": [
        {"id": 1, "name": "Turret", "layer": 8, "components": [
          {"type": "BoxCollider"}, {"type": "TurretEventCounter"},
          {"type": "Turret", "fields": {"_collider": {"object": 1, "component": "BoxCollider"},
            "_rotatorTransform": {"object": 2}, "_projectileType": "Bullet", "_maxHealth": 20, "_damage": 3,
            "_attackLayers": 64,
            "_onTargetSetEvent": [{"object": 1, "component": "TurretEventCounter", "method": "Set"}],
            "_onTargetLostEvent": [{"object": 1, "component": "TurretEventCounter", "method": "Lost"}],
            "_onShootEvent": [{"object": 1, "component": "TurretEventCounter", "method": "Shot"}],
            "_onDeathEvent": [{"object": 1, "component": "TurretEventCounter", "method": "Died"}]}}]},
        {"id": 2, "name": "Rotator", "parent": 1}]})");
    Turret* turret = MakeTurret("templates/EventTurret.json");
    ASSERT_NE(turret, nullptr);
    auto* counter = turret->GetComponent<TurretEventCounter>();
    TestTarget* target = Enemy(AtAngle(20.0f, 4.0f));
    // Two steps bring the barrel to 20 degrees and the rest count toward a shot. The same target
    // is held throughout, so the set event must have come once and not once per step.
    Step(5);
    EXPECT_EQ(counter->set, 1);
    // The tick carries out the destruction, and the step after it is where the turret finds its
    // target gone.
    engine::Object::Destroy(&target->sceneObject());
    Tick();
    Step();
    EXPECT_EQ(turret->BestTarget(), nullptr);
    EXPECT_EQ(counter->lost, 1);
    // The barrel goes home at the same rate as it went out: from 20 degrees to 10 after one step.
    EXPECT_NEAR(DegreesBetween(Aim(*turret), engine::Vector3(0, 0, 1)), 10.0f, 1e-3f);
    // More steps than the remaining 10 degrees need, which shows that the barrel stops at its rest
    // direction and that the lost event is not repeated while idle.
    Step(3);
    EXPECT_EQ(counter->lost, 1);
    EXPECT_NEAR(DegreesBetween(Aim(*turret), engine::Vector3(0, 0, 1)), 0.0f, 1e-2f);
    const float timer = turret->ShootTimer();
    EXPECT_GT(timer, 0.0f);  // the partial count is kept for the next engagement

    // A new target after a loss is a new engagement, so the set event is raised a second time.
    Enemy(engine::Vector3(0, 0, 3));
    Step();
    EXPECT_EQ(counter->set, 2);
    EXPECT_EQ(counter->shots, 0);

    // The hit equals the full health of 20, and its attacker is null, so the death must not depend
    // on having one.
    turret->TakeDamage(AttackInfo(20, nullptr));
    EXPECT_EQ(counter->deaths, 1);
    EXPECT_FALSE(turret->IsActive());
    // Recorded after the death, so it can be compared exactly with the barrel's direction three
    // steps later.
    const engine::Vector3 aim = Aim(*turret);
    // Inside the cone but 20 degrees off the barrel, so a turret still at work would visibly turn
    // toward it.
    Enemy(AtAngle(-20.0f, 3.0f));
    Step(3);
    EXPECT_EQ(Aim(*turret), aim);  // dead: no scanning, no turning
    // The turret died while engaged with the enemy ahead of it, and that raises no further lost
    // event.
    EXPECT_EQ(counter->lost, 1);
}

}  // namespace vexa::test
