/*
 * Walks test targets through two overlapping slowing areas and checks the multiplier each target
 * ends up with and how many areas hold it. The fixture loads one scene with both areas, and the
 * tests place bodies by position and tick so that the physics step reports entering and leaving.
 * The first area entered decides the multiplier, and the speed goes back to 1 when the last area
 * lets go, whether by leaving, by disabling the area or by death.
 */
#include "game/actors/areas/SpeedChangeArea.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/actors/areas/AreaTesting.h"

namespace vexa::test {
namespace {

// Two overlapping areas along x: resin (× 0.5) over -2..2 and mud (× 0.2) over 1..5; z = 10 is outside both.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Resin", "transform": {"position": [0, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
        {"type": "SpeedChangeArea", "fields": {"_speedMultiplier": 0.5, "_layersToTarget": 256}}]},
    {"id": 2, "name": "Mud", "transform": {"position": [3, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
        {"type": "SpeedChangeArea", "fields": {"_speedMultiplier": 0.2, "_layersToTarget": 256}}]}
]})";

class SpeedChangeAreaTest : public AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        auto op = LoadScene("Swamp", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // The areas are picked by root index, so this depends on the order of the objects in
        // kScene: resin first, mud second.
        resin = op->scene()->GetRootObjects()[0]->GetComponent<SpeedChangeArea>();
        mud = op->scene()->GetRootObjects()[1]->GetComponent<SpeedChangeArea>();
    }
    // Puts the target on the areas' line when z is left at 0; z = 10 takes it out of both.
    void MoveTo(Target& target, float x, float z = 0.0f) {
        target.transform().SetPosition(engine::Vector3(x, 0, z));
        Tick(0.05);  // at least one physics step
    }

    SpeedChangeArea* resin = nullptr;
    SpeedChangeArea* mud = nullptr;
};

TEST_F(SpeedChangeAreaTest, TheFirstAreaEnteredRulesUntilTheTargetHasLeftBoth) {
    TestTarget* target = Body(engine::Vector3(0, 0, 10));
    struct Step {
        float x;
        float multiplier;
        int areas;
    };
    // At x = 4 the resin is already left but its 0.5 still holds, because the mud has the target.
    // After the free spot at 8 the way back enters the mud first, so 0.2 now holds even at 1.5,
    // where both overlap.
    const Step walk[] = {{-1, 0.5f, 1}, {1.5f, 0.5f, 2}, {4, 0.5f, 1}, {8, 1.0f, 0}, {4, 0.2f, 1}, {1.5f, 0.2f, 2}};
    for (const Step& s : walk) {
        SCOPED_TRACE(s.x);
        MoveTo(*target, s.x);
        EXPECT_FLOAT_EQ(Movement(*target).multiplier, s.multiplier);
        EXPECT_EQ(SpeedChangeArea::AffectedCount(*target), s.areas);
    }
}

TEST_F(SpeedChangeAreaTest, DisablingAnAreaReleasesOnlyTheTargetsItHolds) {
    TestTarget* inResinOnly = Body(engine::Vector3(-1, 0, 0));
    TestTarget* inBoth = Body(engine::Vector3(1.5f, 0, 0));
    Tick(0.05);
    ASSERT_EQ(SpeedChangeArea::AffectedCount(*inBoth), 2);

    // No tick follows the disabling, so the area has to release its targets within the call
    // itself.
    mud->SetEnabled(false);
    EXPECT_FLOAT_EQ(Movement(*inResinOnly).multiplier, 0.5f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*inResinOnly), 1);
    EXPECT_FLOAT_EQ(Movement(*inBoth).multiplier, 0.5f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*inBoth), 1);

    resin->SetEnabled(false);
    EXPECT_FLOAT_EQ(Movement(*inResinOnly).multiplier, 1.0f);
    EXPECT_FLOAT_EQ(Movement(*inBoth).multiplier, 1.0f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*inBoth), 0);
    // Walking out afterwards takes nothing below zero.
    MoveTo(*inBoth, 0, 10);
    // Both areas let go when they were disabled, so this walk must neither lower the count again
    // nor cause a second speed reset.
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*inBoth), 0);
    EXPECT_EQ(Movement(*inBoth).resets, 1);
}

TEST_F(SpeedChangeAreaTest, ATargetWithSeveralCollidersCountsOnceAndStaysSlowedUntilTheLastLeaves) {
    // Spheres at x and x + 1.5.
    TestTarget* target = Body(engine::Vector3(-1.5f, 0, 10), {{0, 0, 0}, {1.5f, 0, 0}});
    // The spheres are at -1.5 and 0, both in the resin, yet the area counts the target once.
    MoveTo(*target, -1.5f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*target), 1);
    MoveTo(*target, -3.5f, 0);  // only the second sphere still touches the resin
    EXPECT_FLOAT_EQ(Movement(*target).multiplier, 0.5f);
    // Now the spheres are at -8 and -6.5, both outside, and the speed is reset a single time for
    // the two colliders.
    MoveTo(*target, -8);
    EXPECT_FLOAT_EQ(Movement(*target).multiplier, 1.0f);
    EXPECT_EQ(Movement(*target).resets, 1);
}

TEST_F(SpeedChangeAreaTest, ADeadTargetIsReleasedFromEveryAreaAndADeadOneNeverEnters) {
    TestTarget* target = Body(engine::Vector3(1.5f, 0, 0));
    Tick(0.05);
    target->TakeDamage(AttackInfo(1000, nullptr));
    EXPECT_FLOAT_EQ(Movement(*target).multiplier, 1.0f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*target), 0);
    // Releasing the target must also take the areas' handlers off its death event.
    EXPECT_EQ(target->Died.Count(), 0);

    MoveTo(*target, 0, 10);
    // Coming back from z = 10 is a fresh entry into the resin, which a dead target must not make.
    MoveTo(*target, 0);
    EXPECT_FLOAT_EQ(Movement(*target).multiplier, 1.0f);
    EXPECT_EQ(SpeedChangeArea::AffectedCount(*target), 0);
}

}  // namespace
}  // namespace vexa::test
