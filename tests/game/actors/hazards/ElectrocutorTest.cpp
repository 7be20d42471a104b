/*
 * Runs an electric post through its cycle of charging, zapping and recharging, and checks which
 * target takes each zap. `SetUp` loads one scene and brings its three targets to life; the tests
 * then advance game time and read the targets' health, the post's timers and its two particle
 * effects. The post picks its target again as things change, so the tests kill, destroy or
 * deactivate the best one partway and look for the next. Damage is 10 a zap, which lets health
 * count the zaps.
 */
#include "game/actors/hazards/Electrocutor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "game/actors/targets/ElectrocutableTarget.h"
#include "tests/game/actors/hazards/HazardFixture.h"

namespace vexa::test {
namespace {

// A post of range 5 on layer 8, with a medium target 1 m away and a high one 4 m away (each zapped through a marker
// on a collider of its own), and a low one out of range.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Post", "components": [{"type": "Electrocutor", "fields": {"_damage": 10, "_range": 5,
        "_layerMask": 256, "_chargeFx": {"object": 2, "component": "ParticleSystem"},
        "_electrocuteFx": {"object": 3, "component": "ParticleSystem"}}}]},
    {"id": 2, "name": "Glow", "parent": 1, "components": [{"type": "ParticleSystem"}]},
    {"id": 3, "name": "Zap", "parent": 1, "components": [{"type": "ParticleSystem"}]},
    {"id": 4, "name": "Medium", "transform": {"position": [1.5, 0, 0]}, "components": [
        {"type": "TestTarget", "fields": {"maxHealth": 100, "_priority": "Medium"}}]},
    {"id": 5, "name": "Medium Body", "parent": 4, "layer": 8, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "ElectrocutableTarget", "fields": {"_target": {"object": 4, "component": "TestTarget"}}}]},
    {"id": 6, "name": "High", "transform": {"position": [0, 0, 4.5]}, "components": [
        {"type": "TestTarget", "fields": {"maxHealth": 100, "_priority": "High"}}]},
    {"id": 7, "name": "High Body", "parent": 6, "layer": 8, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "ElectrocutableTarget", "fields": {"_target": {"object": 6, "component": "TestTarget"}}}]},
    {"id": 8, "name": "Far", "transform": {"position": [0, 0, -8]}, "components": [
        {"type": "TestTarget", "fields": {"_priority": "High"}}]},
    {"id": 9, "name": "Far Body", "parent": 8, "layer": 8, "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "ElectrocutableTarget", "fields": {"_target": {"object": 8, "component": "TestTarget"}}}]}
]})";

class ElectrocutorTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        ASSERT_TRUE(LoadHazards(kScene));
        post = Find("Post")->GetComponent<Electrocutor>();
        medium = Live("Medium");
        high = Live("High");
        // This target has high priority too, so range alone rules it out: its collider begins 8 -
        // 0.5 = 7.5 m away, beyond the post's 5.
        far = Live("Far");
        charge = Find("Glow")->GetComponent<engine::ParticleSystem>();
        zap = Find("Zap")->GetComponent<engine::ParticleSystem>();
    }
    Electrocutor* post = nullptr;
    Target* medium = nullptr;
    Target* high = nullptr;
    Target* far = nullptr;
    engine::ParticleSystem* charge = nullptr;
    engine::ParticleSystem* zap = nullptr;
};

TEST_F(ElectrocutorTest, ThePostChargesForASecondThenZapsTheBestTargetThreeTimesAndRecharges) {
    Run(0.5);
    EXPECT_TRUE(charge->isEmitting());
    EXPECT_FALSE(zap->isEmitting());
    ASSERT_NE(post->BestTarget(), nullptr);
    EXPECT_EQ(post->BestTarget()->Target(), high);  // a higher priority beats a nearer target
    EXPECT_EQ(high->CurrentHealth(), 100);
    // The medium target lies along +x, so an effect turned to the wrong target would give (1, 0,
    // 0) here instead of (0, 0, 1).
    const engine::Vector3 aim = zap->transform().forward();  // turned to the high target, straight ahead
    EXPECT_NEAR(aim.z, 1.0f, 1e-4f);
    EXPECT_NEAR(aim.x, 0.0f, 1e-4f);
    struct Mark {
        double at;
        int zaps;
    };
    // Zaps at 0, 1/3 and 2/3 s into a discharge, which follows a second of charge.
    double elapsed = 0.5;
    // With the first discharge starting at 1 s, zaps fall at about 1.0, 1.33 and 1.67 s, and the
    // fourth waits for the recharge until about 3.0 s. Each mark sits between two of these
    // moments, clear of frame rounding; health reads 90, 80, 70, 70 and 60.
    for (const Mark& m : {Mark{1.1, 1}, Mark{1.45, 2}, Mark{1.8, 3}, Mark{2.9, 3}, Mark{3.2, 4}}) {
        SCOPED_TRACE(m.at);
        // Marks are absolute times while `Run` takes a duration, so the list has to stay in
        // ascending order.
        Run(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(high->CurrentHealth(), 100 - 10 * m.zaps);
        // Exact comparison of doubles works here because `at` holds the same literal that is
        // written in the list.
        if (m.at == 1.8) EXPECT_TRUE(zap->isEmitting());
        if (m.at == 2.9) EXPECT_FALSE(zap->isEmitting());  // recharging
    }
    EXPECT_EQ(medium->CurrentHealth(), 100);
    EXPECT_EQ(far->CurrentHealth(), 100);
}

TEST_F(ElectrocutorTest, WhenTheZappedTargetDiesTheRestOfTheDischargeGoesToTheNextOne) {
    // This leaves 10 health, exactly one zap. The zap at 1.0 s kills the high target, and those at
    // about 1.33 and 1.67 s take 2 * 10 from the medium one.
    high->ModifyHealth(-90);  // one zap kills it
    Run(1.8);
    EXPECT_FALSE(high->IsAlive());
    EXPECT_EQ(medium->CurrentHealth(), 80);  // the second and third zaps, with no new charge
}

TEST_F(ElectrocutorTest, TargetsDestroyedWhileItChargesLeaveThePostIdle) {
    Run(0.5);
    engine::Object::Destroy(Find("High"));
    // The post needs frames to drop the destroyed target and choose again. About 0.6 s has passed
    // by then, so a charge timer above 0.5 shows that the change of target did not restart it.
    Run(0.1);
    ASSERT_NE(post->BestTarget(), nullptr);
    EXPECT_EQ(post->BestTarget()->Target(), medium);
    EXPECT_GT(post->ChargeTimer(), 0.5f);  // the charge carries on for the next target
    engine::Object::Destroy(Find("Medium"));
    Run(0.1);
    EXPECT_EQ(post->BestTarget(), nullptr);
    EXPECT_EQ(post->ChargeTimer(), 0.0f);
    EXPECT_EQ(post->ElectrocuteTimer(), 0.0f);
    EXPECT_EQ(post->TimesDamaged(), 0);
    EXPECT_FALSE(charge->isEmitting());
    EXPECT_FALSE(zap->isEmitting());
    // Two seconds would be enough for a full charge and a discharge, so unchanged health shows
    // that the post really stays idle with nothing in range.
    Run(2.0);
    EXPECT_EQ(far->CurrentHealth(), 100);
}

TEST_F(ElectrocutorTest, ATargetThatStopsBeingViableIsNoLongerACandidate) {
    // The high target keeps its health and its place in range; being inactive is all that
    // disqualifies it. The single zap due by 1.1 s therefore goes to the medium target.
    high->ToggleActive(false);
    Run(1.1);
    EXPECT_EQ(post->BestTarget()->Target(), medium);
    EXPECT_EQ(medium->CurrentHealth(), 90);
    EXPECT_EQ(high->CurrentHealth(), 100);
}

}  // namespace
}  // namespace vexa::test
