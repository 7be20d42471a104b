/*
 * Runs damage areas through physics frames and checks whom they hurt, how often and when they end.
 * A test usually writes a template, hands its component to Create and ticks frames of 0.125 s; by
 * default a hit of 1 comes on every fourth frame and the area ends at frame 24. An area from
 * Create goes back to a pool, while one placed in a scene is destroyed. Either way it has to let
 * go of the Died events of its targets.
 */
#include "game/actors/areas/DamageOverTimeArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/actors/areas/AreaTesting.h"

namespace vexa::test {
namespace {

// A trigger sphere of radius 1 hurting the enemies' layer, with the given authored values.
std::string AreaTemplate(const std::string& fields) {
    // 256 is 1 << 8, the mask for kEnemyLayer. The argument is a bare list of members without a
    // leading comma, which is added here if there is something to add.
    return R"({"objects": [{"id": 1, "name": "Fire", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
        {"type": "DamageOverTimeArea", "fields": {"_layersToTarget": 256)" +
           (fields.empty() ? std::string() : ", " + fields) + "}}]}]}";
}

class DamageOverTimeAreaTest : public AreaFixture {
protected:
    // Frames of 0.125 s: the half-second interval is four of them, exactly.
    static constexpr double kFrame = 0.125;

    // The result is the component inside the template, used as the original for Create. Repeated
    // calls write to the same path.
    DamageOverTimeArea* Fire(const std::string& fields = "") {
        return LoadTemplate<DamageOverTimeArea>("templates/Fire.json", AreaTemplate(fields));
    }
};

TEST_F(DamageOverTimeAreaTest, DefaultsHitSixTimesAndTheAreaGoesBackToItsPoolInTheFrameOfTheLastHit) {
    DamageOverTimeArea* original = Fire();
    ASSERT_NE(original, nullptr);
    TestTarget* standing = Body(engine::Vector3(0, 0, 0));
    TestTarget* friendOnOtherLayer = Body(engine::Vector3(0.2f, 0, 0), {{0, 0, 0}}, 6);
    DamageOverTimeArea* area = DamageOverTimeArea::Create(original, engine::Vector3(0, 5, 0), {});
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->transform().position(), engine::Vector3(0, 0, 0));  // on the ground

    std::vector<int> hitFrames;
    int health = standing->CurrentHealth();
    // The loop runs past frame 24 so that a hit after the end would show up in hitFrames.
    for (int frame = 1; frame <= 30; ++frame) {
        Tick(kFrame);
        if (standing->CurrentHealth() != health) hitFrames.push_back(frame);
        health = standing->CurrentHealth();
        if (frame == 23) EXPECT_TRUE(area->sceneObject().activeSelf());
    }
    EXPECT_EQ(hitFrames, (std::vector<int>{4, 8, 12, 16, 20, 24}));
    EXPECT_EQ(standing->CurrentHealth(), 94);
    EXPECT_EQ(friendOnOtherLayer->CurrentHealth(), 100);
    EXPECT_FALSE(area->sceneObject().activeSelf());
    // Getting the same pointer back shows that the area was pooled and not destroyed.
    EXPECT_EQ(DamageOverTimeArea::Create(original, engine::Vector3(3, 0, 0), {}), area);
}

TEST_F(DamageOverTimeAreaTest, ATargetWithSeveralCollidersIsOneOccupantUntilItsLastColliderLeaves) {
    DamageOverTimeArea* area = DamageOverTimeArea::Create(Fire(R"("_duration": 10)"), engine::Vector3(0), {});
    ASSERT_NE(area, nullptr);
    // Both spheres touch the area; moved to z = 1 only the first does.
    TestTarget* target = Body(engine::Vector3(0, 0, 0), {{0, 0, 0}, {0, 0, 1.2f}});
    Frames(4, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 99);
    EXPECT_EQ(area->TargetCount(), 1);

    // A sphere of radius 0.5 touches the area up to a distance of 1.5, so the first at 1 stays in
    // and the second at 2.2 is out.
    target->transform().SetPosition(engine::Vector3(0, 0, 1));
    Frames(4, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 98);

    target->transform().SetPosition(engine::Vector3(0, 0, 6));
    // Eight frames would be time for two more hits.
    Frames(8, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 98);
    EXPECT_EQ(area->TargetCount(), 0);
}

TEST_F(DamageOverTimeAreaTest, LeavingAndComingBackStartsThePoisonDelayAgain) {
    DamageOverTimeArea* area = DamageOverTimeArea::Create(
        Fire(R"("_duration": 10, "_damage": 2, "_applyPoisonDamage": true, "_poisonDuration": 5)"), engine::Vector3(0),
        {});
    ASSERT_NE(area, nullptr);
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    Frames(6, kFrame);  // 0.75 s inside
    target->transform().SetPosition(engine::Vector3(0, 0, 5));
    // The physics has to step once with the target outside. Without this tick both moves would
    // fall between two steps and no exit would be seen.
    Tick(kFrame);
    target->transform().SetPosition(engine::Vector3(0, 0, 0));
    Frames(6, kFrame);  // 0.75 s again: more than the delay in all, never in one stay
    EXPECT_FALSE(target->IsPoisoned());
    // Three more frames make 1.125 s in one stay, enough for the delay.
    Frames(3, kFrame);
    EXPECT_TRUE(target->IsPoisoned());
}

TEST_F(DamageOverTimeAreaTest, TheCreatorsLayersReplaceTheAuthoredOnesUnlessEmpty) {
    struct Case {
        int creatorLayers;
        bool enemyHurt;
    };
    // An empty mask keeps the authored layer 8, layer 9 alone replaces it and spares the enemy,
    // and both together include it again.
    for (const Case& c : {Case{0, true}, Case{1 << 9, false}, Case{(1 << 8) | (1 << 9), true}}) {
        SCOPED_TRACE(c.creatorLayers);
        TestTarget* enemy = Body(engine::Vector3(0, 0, 0));
        DamageOverTimeArea* area = DamageOverTimeArea::Create(Fire(), engine::Vector3(0), {c.creatorLayers});
        ASSERT_NE(area, nullptr);
        Frames(4, kFrame);
        EXPECT_EQ(enemy->CurrentHealth() < 100, c.enemyHurt);
        engine::Object::Destroy(&enemy->sceneObject());
        // With the 4 frames above this makes 24, the whole 3 s of the area, so it cannot hurt the
        // enemy of the next case.
        Frames(20, kFrame);  // the area ends
    }
}

TEST_F(DamageOverTimeAreaTest, AnAreaThatEndsOrIsKilledInLetsGoOfItsTargets) {
    DamageOverTimeArea* area = DamageOverTimeArea::Create(Fire(R"("_damage": 60)"), engine::Vector3(0), {});
    ASSERT_NE(area, nullptr);
    TestTarget* dies = Body(engine::Vector3(0, 0, 0));
    TestTarget* survives = Body(engine::Vector3(0.3f, 0, 0));
    survives->maxHealth = 1000;
    // Health was filled for a maximum of 100, so it has to be filled again after the maximum is
    // raised.
    survives->InitHealth();
    Frames(8, kFrame);  // two hits: 120 damage
    EXPECT_FALSE(dies->IsAlive());
    EXPECT_EQ(dies->deaths, 1);
    EXPECT_EQ(dies->Died.Count(), 0);
    // The dead target still lies within the radius, but it no longer counts.
    EXPECT_EQ(area->TargetCount(), 1);

    Frames(16, kFrame);  // back in the pool
    EXPECT_FALSE(area->sceneObject().activeSelf());
    EXPECT_EQ(survives->Died.Count(), 0);
    EXPECT_EQ(survives->CurrentHealth(), 1000 - 6 * 60);
}

TEST_F(DamageOverTimeAreaTest, ATargetDestroyedInsideIsForgottenAndTheOthersAreStillHit) {
    DamageOverTimeArea* area = DamageOverTimeArea::Create(Fire(R"("_duration": 10)"), engine::Vector3(0), {});
    ASSERT_NE(area, nullptr);
    TestTarget* destroyed = Body(engine::Vector3(0, 0, 0));
    TestTarget* stays = Body(engine::Vector3(0.3f, 0, 0));
    Frames(4, kFrame);
    EXPECT_EQ(area->TargetCount(), 2);
    engine::Object::Destroy(&destroyed->sceneObject());
    Frames(4, kFrame);
    EXPECT_EQ(area->TargetCount(), 1);
    EXPECT_EQ(stays->CurrentHealth(), 98);
}

TEST_F(DamageOverTimeAreaTest, AnAreaPlacedInASceneDestroysItselfWhenItsTimeIsUp) {
    auto op = LoadScene("Puddles", R"({"objects": [{"id": 1, "name": "Puddle", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
        {"type": "DamageOverTimeArea", "fields": {"_layersToTarget": 256, "_duration": 1}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    // A Ref turns null once its object is destroyed, where a plain pointer would be left dangling.
    engine::Ref<DamageOverTimeArea> puddle(op->scene()->GetRootObjects()[0]->GetComponent<DamageOverTimeArea>());
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    // A duration of 1 s is 8 frames, with hits at 4 and 8; the ninth leaves time for the
    // destruction.
    Frames(9, kFrame);
    EXPECT_EQ(puddle.Get(), nullptr);
    EXPECT_EQ(target->CurrentHealth(), 98);
    EXPECT_EQ(target->Died.Count(), 0);
}

}  // namespace
}  // namespace vexa::test
