/*
 * Checks the bookkeeping of who is inside an area. Enter and Exit count the colliders of a target,
 * AddTimeInside ages the occupants and reports those past a delay, and RemoveLeft drops entries no
 * longer in use. An occupant is also followed through its Died event, so the tests compare the
 * number of handlers with the number before entering, which shows a subscription kept too long or
 * made twice.
 */
#include "game/actors/areas/AreaOccupants.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/areas/AreaTesting.h"

namespace vexa::test {
namespace {

// Entering and leaving are called by hand here; the area tests drive them through the physics.
class AreaOccupantsTest : public AreaFixture {
protected:
    // A target far from everything with `colliders` sphere colliders.
    TestTarget* Standing(int colliders = 1) {
        // Body adds no spheres for the empty list; the loop below adds them instead. Targets stand
        // 50 units apart, so they do not touch.
        TestTarget* target = Body(engine::Vector3(50.0f * static_cast<float>(++made_), 0, 0), {});
        for (int i = 0; i < colliders; ++i)
            target->sceneObject().AddComponent<engine::SphereCollider>();
        return target;
    }
    static engine::Collider& ColliderOf(Target& target, int index = 0) {
        return *target.sceneObject().GetComponents<engine::Collider>()[static_cast<std::size_t>(index)];
    }
    // The damage is well above the 100 health that Body gives, so one hit kills.
    static void Kill(Target& target) { target.TakeDamage(AttackInfo(1000, nullptr)); }
    // Who `AddTimeInside` reaches past `delay`, in order.
    static std::vector<Target*> Beyond(AreaOccupants& occupants, float dt, float delay) {
        std::vector<Target*> reached;
        occupants.AddTimeInside(dt, delay, [&](Target& t) { reached.push_back(&t); });
        return reached;
    }

    AreaOccupants occupants;

private:
    int made_ = 0;
};

TEST_F(AreaOccupantsTest, ATargetIsOneOccupantUntilItsLastColliderLeaves) {
    TestTarget* target = Standing(2);
    // The count is taken before entering, so handlers that are already there do not disturb the
    // comparison.
    const int listeners = target->Died.Count();
    EXPECT_TRUE(occupants.Enter(*target, ColliderOf(*target, 0)));
    EXPECT_FALSE(occupants.Enter(*target, ColliderOf(*target, 1)));
    EXPECT_EQ(occupants.Count(), 1);
    EXPECT_EQ(occupants.Inside().size(), 1u);
    EXPECT_EQ(target->Died.Count(), listeners + 1) << "its death is followed once";

    // Exit is not told which collider left: the occupant stays until there have been as many exits
    // as entries.
    occupants.Exit(*target);
    EXPECT_NE(occupants.Find(*target), nullptr);
    occupants.Exit(*target);
    EXPECT_EQ(occupants.Find(*target), nullptr);
    EXPECT_EQ(occupants.Count(), 0);
    EXPECT_TRUE(occupants.Inside().empty());
    EXPECT_EQ(target->Died.Count(), listeners);
    occupants.Exit(*target);  // an exit too many changes nothing
    EXPECT_EQ(occupants.Count(), 0);
}

TEST_F(AreaOccupantsTest, ComingBackRestartsTheTimeInsideAndFollowsTheDeathAgain) {
    TestTarget* target = Standing();
    const int listeners = target->Died.Count();
    // Back before the area forgets it, and after.
    for (bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten);
        ASSERT_TRUE(occupants.Enter(*target, ColliderOf(*target)));
        EXPECT_TRUE(Beyond(occupants, 0.75f, 1.0f).empty());
        EXPECT_FLOAT_EQ(occupants.Find(*target)->timeInArea, 0.75f);
        EXPECT_EQ(occupants.Find(*target)->agentMovementComponent.Get(), &Movement(*target));
        occupants.Exit(*target);
        // Without this call the old entry may still be held when the target returns, and the new
        // stay has to start at 0 all the same.
        if (forgotten) occupants.RemoveLeft();
        EXPECT_TRUE(occupants.Enter(*target, ColliderOf(*target)));
        EXPECT_FLOAT_EQ(occupants.Find(*target)->timeInArea, 0.0f);
        EXPECT_EQ(target->Died.Count(), listeners + 1);
        EXPECT_TRUE(Beyond(occupants, 0.75f, 1.0f).empty());
        // Twice 0.75 s passes the delay of 1 s. Had the first stay counted, the target would have
        // been reached one call earlier.
        EXPECT_EQ(Beyond(occupants, 0.75f, 1.0f), std::vector<Target*>{target});
        occupants.Exit(*target);
    }
}

TEST_F(AreaOccupantsTest, ADeadTargetLeavesAtOnceAndADestroyedOneIsForgotten) {
    TestTarget* dies = Standing();
    TestTarget* destroyed = Standing();
    TestTarget* stays = Standing();
    const int listeners = dies->Died.Count();
    for (TestTarget* t : {dies, destroyed, stays})
        occupants.Enter(*t, ColliderOf(*t));
    Kill(*dies);
    // The death itself takes the target out, with no Exit or RemoveLeft in between.
    EXPECT_EQ(occupants.Find(*dies), nullptr);
    EXPECT_EQ(dies->Died.Count(), listeners);
    // A death while its collider is still in: its exit, when it comes, is not one too many.
    occupants.Exit(*dies);

    engine::Object::Destroy(&destroyed->sceneObject());
    Tick();
    // Count already leaves the destroyed target out, while Inside is only checked after RemoveLeft
    // has dropped old entries.
    EXPECT_EQ(occupants.Count(), 1);
    occupants.RemoveLeft();
    ASSERT_EQ(occupants.Inside().size(), 1u);
    EXPECT_EQ(occupants.Inside()[0].Get(), stays);
    EXPECT_EQ(Beyond(occupants, 1.0f, 0.5f), std::vector<Target*>{stays});
    occupants.Clear();
    EXPECT_EQ(stays->Died.Count(), listeners);
}

TEST_F(AreaOccupantsTest, ATargetKilledDuringAPassIsPassedOver) {
    TestTarget* first = Standing();
    TestTarget* second = Standing();
    occupants.Enter(*first, ColliderOf(*first));
    occupants.Enter(*second, ColliderOf(*second));
    std::vector<Target*> reached;
    occupants.AddTimeInside(2.0f, 1.0f, [&](Target& t) {
        reached.push_back(&t);
        // Both have been inside for 2 s and are due in this pass. The kill reaches the occupants
        // through Died while they are being walked, so the second has to be left out without
        // upsetting the loop.
        Kill(*second);
    });
    EXPECT_EQ(reached, std::vector<Target*>{first});
    EXPECT_EQ(occupants.Count(), 1);
}

TEST_F(AreaOccupantsTest, OccupantsThatGoAwayStopFollowingTheDeathsOfTheirTargets) {
    TestTarget* target = Standing();
    const int listeners = target->Died.Count();
    {
        // The optional ends the occupants' life at the closing brace, so the count after it shows
        // that the destructor lets go of Died.
        std::optional<AreaOccupants> gone;
        gone.emplace();
        gone->Enter(*target, ColliderOf(*target));
        EXPECT_EQ(target->Died.Count(), listeners + 1);
    }
    EXPECT_EQ(target->Died.Count(), listeners);
    Kill(*target);  // reaches nothing that is gone
    EXPECT_FALSE(target->IsAlive());
}

}  // namespace
}  // namespace vexa::test
