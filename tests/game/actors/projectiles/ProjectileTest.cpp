/*
 * Fires projectiles made from JSON templates and steps the game until they end, then checks
 * damage, pooling and what stays behind. The fixture writes the templates, loads the resources
 * that name them and makes a shooter. A shot starts with Fire, which creates the projectile and
 * then initialises it, and FlyOut advances game time and ticks until it is no longer in flight.
 * Ended shots go back under the pool holder, so a test that needs the model fetches it before the
 * flight.
 */
#include "game/actors/projectiles/Projectile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/GameTime.h"
#include "game/actors/areas/DamageOverTimeArea.h"
#include "game/actors/projectiles/ArcProjectile.h"
#include "game/actors/projectiles/ProjectileLandingArea.h"
#include "game/actors/projectiles/StraightProjectile.h"
#include "game/core/config/GameResources.h"
#include "tests/game/actors/areas/AreaTesting.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// A shooter that is a scene component: its values are read when its shots land.
class TestShooter : public engine::Component, public IAttackInfoProvider {
public:
    // Targets start at 100 health, so one hit at this value leaves the 95 that most tests expect.
    // Tests change it to see when it is read.
    int damage = 5;
    int Damage() const override { return damage; }
    // A factor of one keeps the health lost equal to the damage field.
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }
};

// Counts the calls of a landing marker's flight events.
class FlightEventCounter : public engine::Component {
public:
    // Static because the counting component is created inside the marker's template, where no test
    // holds a pointer to it. It outlives a test, so SetUp sets it back to zero.
    static inline int calls = 0;
    void Note() { ++calls; }
    // The marker template names this method as a string, so it has to be reflected under exactly
    // that name.
    static void Reflect(engine::TypeBuilder<FlightEventCounter>& t) { t.Method("Note", &FlightEventCounter::Note); }
};

namespace {

// Registers the type before any test runs, so that a template can name it as a component.
const engine::TypeRegistrar<FlightEventCounter> counterRegistrar("FlightEventCounter");

// A body with a small trigger sphere; `kind` and `fields` make the projectile.
std::string ProjectileTemplate(const char* name, const char* kind, const std::string& fields) {
    // The extra fields are a raw JSON fragment without a leading comma. The comma is added only
    // when there is a fragment, so an empty one still gives valid JSON. Object 1 is the projectile
    // itself, so its body reference points at its own Rigidbody.
    return std::string(R"({"objects": [{"id": 1, "name": ")") + name + R"(", "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
        {"type": ")" +
           kind + R"(", "fields": {"_rb": {"object": 1, "component": "Rigidbody"},
            "_visualTemplate": {"template": "templates/Model.json"})" +
           (fields.empty() ? std::string() : ", " + fields) + "}}]}]}";
}

// Writes one template per behaviour under test and puts them in the services' resources, where
// Projectile::Create finds them by type.
class ProjectileTest : public AreaFixture {
protected:
    // The layer constant is an index, while a shot takes a mask, hence the shift to a single bit.
    static constexpr int kEnemies = 1 << kEnemyLayer;

    void SetUp() override {
        AreaFixture::SetUp();
        // Gravity is global and some tests switch it off, so it is set again for each test.
        engine::Physics::SetGravity(engine::Vector3(0, -9.81f, 0));
        FlightEventCounter::calls = 0;
        // The trail sits on a child of the model, which is why the tests look for it among the
        // children.
        Write("templates/Model.json", R"({"objects": [{"id": 1, "name": "Model"},
            {"id": 2, "name": "Trail", "parent": 1, "components": [{"type": "TrailRenderer"}]}]})");
        // Ten seconds outlast the flight by far, so the puddle still exists when the test looks
        // for it.
        Write("templates/Fire.json", R"({"objects": [{"id": 1, "name": "Fire", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
            {"type": "DamageOverTimeArea", "fields": {"_duration": 10}}]}]})");
        // The flight time of 2 is only the authored value; a shot that shows the marker replaces
        // it with its own prediction. The event calls the counter on the child object.
        Write("templates/Marker.json", R"({"objects": [
            {"id": 1, "name": "Marker", "components": [{"type": "ProjectileLandingArea", "fields": {
                "_expectedFlightTime": 2, "_flightEvents": [{"triggerTime": 0.5, "eventAction": [
                    {"object": 2, "component": "FlightEventCounter", "method": "Note"}]}]}}]},
            {"id": 2, "name": "Warning", "parent": 1, "components": [{"type": "FlightEventCounter"}]}]})");
        Write("templates/Arrow.json", ProjectileTemplate("Arrow", "ArcProjectile", R"("_attachOnHit": true)"));
        // A radius of 12.5 just takes in the farthest target of the explosion test, which stands
        // 12 away.
        Write("templates/Bomb.json",
              ProjectileTemplate("Bomb", "ArcProjectile",
                                 R"("_applyAoeDamage": true, "_isExplosion": true, "_aoeRadius": 12.5)"));
        Write("templates/Spit.json", ProjectileTemplate("Spit", "ArcProjectile",
                                                        R"("_aoeRadius": 1.5, "_damageOverTime": true,
                "_damageOverTimeAreaTemplate": {"template": "templates/Fire.json"},
                "_landingTargetVisual": {"template": "templates/Marker.json"})"));
        // Lacks a Rigidbody, a visual template and the template of its damage area, to show what
        // is reported and what still works.
        Write("templates/Bare.json", R"({"objects": [{"id": 1, "name": "Bare", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
            {"type": "Projectile", "fields": {"_damageOverTime": true}}]}]})");
        // At 20 units a second for one second it covers about 20 units, far short of the 100 it is
        // aimed at.
        Write("templates/Bullet.json", ProjectileTemplate("Bullet", "StraightProjectile",
                                                          R"("_projectileSpeed": 20, "_projectileLifeTime": 1)"));
        // The keys are projectile types. Rocket is left out on purpose: a test asks for it and
        // expects null.
        Write("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {"_projectiles": {
            "Arrow": {"template": "templates/Arrow.json"}, "Bomb": {"template": "templates/Bomb.json"},
            "Spit": {"template": "templates/Spit.json"}, "Bullet": {"template": "templates/Bullet.json"},
            "Can": {"template": "templates/Bare.json"}}}})");
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_templatesDatabase": {"asset": "assets/templates.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        shooter = engine::SceneObject::Create("Shooter")->AddComponent<TestShooter>();
    }

    Projectile* Fire(Projectile::Type type, engine::Vector3 from, engine::Vector3 to, int layers = kEnemies,
                     bool landingVisual = false) {
        // The direction is not normalised and is zero when both points are the same, which several
        // tests use to keep the shot where it starts. A type without a template gives null, so
        // callers assert before using the result.
        Projectile* p = Projectile::Create(type, from, to - from);
        if (p != nullptr) p->Init(to, *shooter, {layers}, landingVisual);
        return p;
    }
    // Frames until the projectile has ended, at most `limit`.
    void FlyOut(Projectile& p, int limit = 240) {
        // A shot that never ends fails the test here but does not stop it. The default limit of
        // 240 frames is four seconds of game time.
        EXPECT_TRUE(PollUntil(
            "the projectile has ended", [&p] { return !p.InFlight(); }, Poll::Frames(limit, [this](int) {
                // Time moves on before the tick, so the frame already sees its new time.
                GameTime::ProgressTime(1.0f / 60.0f);
                Tick();
            })));
    }
    engine::Transform& PoolHolder() const { return services->pools->transform(); }

    TestShooter* shooter = nullptr;
};

TEST_F(ProjectileTest, TheArcReachesItsTargetAtTheAuthoredAngle) {
    struct Case {
        engine::Vector3 target;
        // The three speeds fit one launch angle of 15 degrees. For the first, 10 units on the
        // level need v² = 9.81 · 10 / sin 30° = 196.2, so v is about 14.
        float speed;
        bool descending;  // reached on the way down, so the prediction is the time it gets there
    };
    // The last one is high and close: the arc passes it on the way up.
    const Case cases[] = {{{10, 0, 0}, 14.0f, true}, {{0, -4, 10}, 8.9f, true}, {{-6, 2, 8}, 27.8f, false}};
    // Created but not initialised: the test only asks for launch velocities from the origin and
    // lets no frame pass, so one arrow serves all cases.
    Projectile* p = Projectile::Create(Projectile::Type::Arrow, engine::Vector3(0), engine::Vector3(0, 0, 1));
    ASSERT_NE(p, nullptr);
    const float g = -9.81f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.z);
        const engine::Vector3 v = p->LaunchProjectile(c.target);
        EXPECT_NEAR(glm::length(v), c.speed, 0.05f);
        // Straight at it in the ground plane, and at its height when there.
        const float flat = glm::length(engine::Vector2(v.x, v.z));
        // Nothing slows the horizontal part, so distance over ground speed gives the time at which
        // the arc is above or at the target.
        const float t = glm::length(engine::Vector2(c.target.x, c.target.z)) / flat;
        EXPECT_NEAR(v.x * t, c.target.x, 1e-3f);
        EXPECT_NEAR(v.z * t, c.target.z, 1e-3f);
        // Gravity is signed here, so its term is added, not subtracted.
        EXPECT_NEAR(v.y * t + 0.5f * g * t * t, c.target.y, 1e-3f);
        // The prediction is for the way down. In the third case the target is passed after about
        // 0.37 s, while the top of the arc comes at about 0.73 s, so the two times differ.
        if (c.descending) EXPECT_NEAR(Projectile::PredictFlightTime(engine::Vector3(0), c.target, v, g), t, 1e-3f);
    }
    // No distance and no height: nothing to aim at, so no speed at all rather than an endless one.
    EXPECT_EQ(p->LaunchProjectile(engine::Vector3(0)), engine::Vector3(0));
}

TEST_F(ProjectileTest, ADirectHitHurtsItsTargetOnceThoughTwoOfItsCollidersAreEnteredTogether) {
    // Two colliders 0.1 apart belong to one target. Counting both would leave 90 instead of 95.
    TestTarget* target = Body(engine::Vector3(0, 0, 10), {{0, 0, 0}, {0, 0.1f, 0}});
    Projectile* arrow = Fire(Projectile::Type::Arrow, engine::Vector3(0), engine::Vector3(0, 0, 10));
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->Visual(), nullptr);
    // Fetched before the flight because the arrow drops its reference to the model when it hits.
    engine::Transform* model = arrow->Visual();
    FlyOut(*arrow);
    EXPECT_EQ(target->CurrentHealth(), 95);
    EXPECT_EQ(arrow->transform().parent(), &PoolHolder());
    EXPECT_FALSE(arrow->sceneObject().activeSelf());
    // A hit on a target: the model goes back to its pool at once.
    EXPECT_EQ(model->parent(), &PoolHolder());
    EXPECT_EQ(arrow->Visual(), nullptr);
}

TEST_F(ProjectileTest, AnExplosionFallsOffWithDistanceRoundingHalvesToEvenAndHitsEachTargetOnce) {
    // With no gravity and a target at its own position the bomb stays at the origin, so the
    // distances to the targets are exactly the listed ones.
    engine::Physics::SetGravity(engine::Vector3(0));
    struct Case {
        engine::Vector3 at;
        int damage;
    };
    // Damage 30 ÷ max(distance, 1): 30/1 (the bomb touches the nearest), 30/2, 30/3, 30/4 = 7.5 → 8 and 30/12 = 2.5
    // → 2.
    const Case cases[] = {{{0.5f, 0, 0}, 30}, {{2, 0, 0}, 15}, {{0, 0, 3}, 10}, {{-4, 0, 0}, 8}, {{0, 0, -12}, 2}};
    std::vector<TestTarget*> targets;
    for (const Case& c : cases)
        targets.push_back(Body(c.at, {{0, 0, 0}, {0, 0.2f, 0}}));
    // Two units away it would lose 15, so full health shows that the layer mask also limits the
    // blast.
    TestTarget* otherLayer = Body(engine::Vector3(0, 0, 2), {{0, 0, 0}}, 6);
    shooter->damage = 30;
    Projectile* bomb = Fire(Projectile::Type::Bomb, engine::Vector3(0), engine::Vector3(0));
    ASSERT_NE(bomb, nullptr);
    FlyOut(*bomb, 5);
    EXPECT_FALSE(bomb->InFlight());
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(targets[i]->CurrentHealth(), 100 - cases[i].damage);
    }
    EXPECT_EQ(otherLayer->CurrentHealth(), 100);
}

TEST_F(ProjectileTest, TheShootersCurrentValuesCountAndAShooterDestroyedInFlightLeavesWhatItHadAtTheLaunch) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        // Each round needs its own shooter, since the second one destroys it in flight.
        shooter = engine::SceneObject::Create("Shooter")->AddComponent<TestShooter>();
        TestTarget* target = Body(engine::Vector3(0, 0, 10));
        Projectile* arrow = Fire(Projectile::Type::Arrow, engine::Vector3(0), engine::Vector3(0, 0, 10));
        ASSERT_NE(arrow, nullptr);
        // The flight takes about 0.74 s, some 44 frames, so the arrow is still in the air after
        // ten.
        Frames(10);
        // Raised before the shooter is destroyed. The 95 of that round therefore shows that the
        // launch value of 5 counts, not the last value the shooter had; a living shooter gives 91.
        shooter->damage = 9;
        if (destroyed) engine::Object::Destroy(&shooter->sceneObject());
        FlyOut(*arrow);
        EXPECT_EQ(target->CurrentHealth(), destroyed ? 95 : 91);
        ASSERT_NE(target->GetLastAttacker(), nullptr);
        // The target keeps a usable attacker either way; only its transform is null once the
        // shooter is gone.
        EXPECT_EQ(target->GetLastAttacker()->Transform() == nullptr, destroyed);
        // The next round puts its target in the same place, so this one has to be gone first.
        engine::Object::Destroy(&target->sceneObject());
        Tick();
    }
}

TEST_F(ProjectileTest, AnArrowStuckInAWallOfItsLayersGoesBackFiveSecondsLaterAndOtherLayersDoNotStopIt) {
    engine::SceneObject* glass = engine::SceneObject::Create("Glass");
    glass->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    // Halfway the arc is about 0.67 high, inside this sphere, which reaches from 0 to 2. The arrow
    // really does pass through it.
    glass->transform().SetPosition(engine::Vector3(0, 1, 5));
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    // On the shot's layer but without a target component, so the arrow sticks instead of hurting
    // anything.
    wall->SetLayer(kEnemyLayer);
    wall->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    wall->transform().SetPosition(engine::Vector3(0, 0, 10));

    Projectile* arrow = Fire(Projectile::Type::Arrow, engine::Vector3(0), engine::Vector3(0, 0, 10));
    ASSERT_NE(arrow, nullptr);
    engine::Transform* model = arrow->Visual();
    engine::TrailRenderer* trail = model->sceneObject().GetComponentInChildren<engine::TrailRenderer>(true);
    FlyOut(*arrow);
    EXPECT_FALSE(arrow->sceneObject().activeSelf());
    // The arrow itself is already pooled; only its model stays behind, as a child of the wall.
    EXPECT_EQ(model->parent(), &wall->transform());
    EXPECT_TRUE(model->sceneObject().activeInHierarchy());
    EXPECT_FALSE(trail->emitting());

    Frames(4 * 60);
    EXPECT_EQ(model->parent(), &wall->transform());
    // 240 and 61 make 301 frames, one past the 300 of five seconds.
    Frames(61);
    EXPECT_EQ(model->parent(), &PoolHolder());
    EXPECT_FALSE(model->sceneObject().activeSelf());
}

TEST_F(ProjectileTest, AStraightShotThatHitsNothingEndsWhenItsTimeIsUpAndKeepsItsModel) {
    // The second aim has no direction, so the bullet stands still and must still end by its time
    // alone.
    for (engine::Vector3 aim : {engine::Vector3(0, 0, 100), engine::Vector3(0)}) {
        SCOPED_TRACE(aim.z);
        Projectile* bullet = Fire(Projectile::Type::Bullet, engine::Vector3(0), aim);
        ASSERT_NE(bullet, nullptr);
        int ended = 0;
        // The callback also runs when time runs out. It captures a local of this round by
        // reference, so it is removed below before the pooled bullet can be used again.
        bullet->HitCallback.Add(this, [&ended] { ++ended; });
        engine::Transform* model = bullet->Visual();
        const engine::Vector3 velocity = bullet->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(velocity), aim.z > 0 ? 20.0f : 0.0f, 1e-4f);
        bullet->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        // One frame short of the full second, so the bullet must still be flying.
        for (int i = 0; i < 59; ++i) {
            GameTime::ProgressTime(1.0f / 60.0f);
            Tick();
        }
        EXPECT_TRUE(bullet->InFlight());
        // Sums of 1/60 in floating point need not reach exactly 1, so a few frames of slack are
        // allowed.
        FlyOut(*bullet, 3);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(bullet->transform().parent(), &PoolHolder());
        // Unlike after a hit, the model goes into the pool together with its bullet, with the
        // trail switched off.
        EXPECT_EQ(bullet->Visual(), model);
        EXPECT_FALSE(model->sceneObject().GetComponentInChildren<engine::TrailRenderer>(true)->enabled());
        bullet->HitCallback.Remove(this);
    }
}

TEST_F(ProjectileTest, SpitLeavesAPuddleOfItsLayersAndItsMarkerShowsForTheFlight) {
    TestTarget* target = Body(engine::Vector3(0, 0, 8));
    Projectile* spit = Fire(Projectile::Type::Spit, engine::Vector3(0, 1, 0), engine::Vector3(0, 0, 8), kEnemies, true);
    ASSERT_NE(spit, nullptr);
    auto markers = engine::FindObjectsOfType<ProjectileLandingArea>();
    ASSERT_EQ(markers.size(), 1u);
    ProjectileLandingArea* marker = markers[0];
    EXPECT_EQ(marker->transform().position(), engine::Vector3(0, 0, 8));
    // The marker is scaled to the diameter of the area, 2 · 1.5 = 3, and keeps its height.
    EXPECT_EQ(marker->transform().localScale(), engine::Vector3(3, 1, 3));
    EXPECT_GT(spit->ProjectileFlightTime(), 0.0f);
    EXPECT_FLOAT_EQ(marker->ExpectedFlightTime(), spit->ProjectileFlightTime());
    // The warning fires on every step from half the flight on.
    FlyOut(*spit);
    EXPECT_GT(FlightEventCounter::calls, 2);
    EXPECT_FALSE(marker->sceneObject().activeSelf());
    EXPECT_EQ(target->CurrentHealth(), 95);
    auto puddles = engine::FindObjectsOfType<DamageOverTimeArea>();
    ASSERT_EQ(puddles.size(), 1u);
    EXPECT_EQ(puddles[0]->transform().position().y, 0.0f);
    // The shot can end short of the aimed point because it touches the target's side first, so
    // some room is left along the flight but none in height.
    EXPECT_NEAR(puddles[0]->transform().position().z, 8.0f, 0.6f);
    EXPECT_EQ(puddles[0]->LayersToTarget().value, kEnemies);
}

TEST_F(ProjectileTest, AProjectileMissingItsAuthoredPartsSaysWhichAndStillHits) {
    // Without gravity the can stays on the target, so the hit needs no flight and no body.
    engine::Physics::SetGravity(engine::Vector3(0));
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    Projectile* can = Fire(Projectile::Type::Can, engine::Vector3(0), engine::Vector3(0));
    ASSERT_NE(can, nullptr);
    FlyOut(*can, 5);
    EXPECT_EQ(target->CurrentHealth(), 95);
    auto said = [&](const std::string& text) {
        for (const std::string& m : Logged(engine::LogType::Error))
            if (m.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("Projectile Bare has no _visualTemplate"));
    EXPECT_TRUE(said("Projectile Bare leaves a damage area but its _damageOverTimeAreaTemplate"));
    // An unlisted type gives null and an error that names it by its number.
    EXPECT_EQ(Projectile::Create(Projectile::Type::Rocket, engine::Vector3(0), engine::Vector3(0, 0, 1)), nullptr);
    EXPECT_TRUE(said("no projectile template of kind 3"));
}

}  // namespace
}  // namespace vexa::test
