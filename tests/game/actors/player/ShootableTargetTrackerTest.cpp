// The shootable targets inside one of the player's spheres: one entry per collider that came in, one out per exit, a
// death takes every entry of that target out at once, and the tracker lets go of the targets' deaths when it goes.
#include "game/actors/player/ShootableTargetTracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/ShootableTarget.h"
#include "tests/game/actors/ai/AiTaskFixture.h"

namespace vexa::test {
namespace {

class ShootableTargetTrackerTest : public AiTaskFixture {
protected:
    static void Kill(Target& target) { target.TakeDamage(AttackInfo(target.CurrentHealth(), nullptr)); }
};

TEST_F(ShootableTargetTrackerTest, ATargetInThroughTwoCollidersStaysUntilBothLeaveButADeathTakesItOutAtOnce) {
    AiTarget* big = MakeTarget({1, 0, 0});
    AiTarget* small = MakeTarget({2, 0, 0});
    ShootableTargetTracker tracker;
    EXPECT_TRUE(tracker.Empty());
    tracker.Add(*big);
    tracker.Add(*big);
    tracker.Add(*small);
    EXPECT_EQ(tracker.Count(), 3);

    tracker.Remove(*big);  // one of its colliders left
    EXPECT_EQ(tracker.Count(), 2);
    Kill(*big);
    EXPECT_EQ(tracker.Count(), 1) << "its other entry goes with the death";
    EXPECT_TRUE(tracker.AnyViable());

    tracker.Remove(*big);  // no longer listed: nothing happens
    EXPECT_EQ(tracker.Count(), 1);
    Kill(*small);
    EXPECT_TRUE(tracker.Empty());
    EXPECT_FALSE(tracker.AnyViable());
    EXPECT_FALSE(tracker.AnyActive());
}

TEST_F(ShootableTargetTrackerTest, AnInactiveTargetIsListedButNeitherViableNorActive) {
    AiTarget* target = MakeTarget({1, 0, 0});
    ShootableTargetTracker tracker;
    tracker.Add(*target);
    EXPECT_TRUE(tracker.AnyViable());
    EXPECT_TRUE(tracker.AnyActive());
    target->ToggleActive(false);
    EXPECT_FALSE(tracker.Empty());
    EXPECT_FALSE(tracker.AnyViable());
    EXPECT_FALSE(tracker.AnyActive());
}

// A target destroyed while listed (its object gone without a death) must not be read through its old address.
TEST_F(ShootableTargetTrackerTest, ADestroyedTargetCountsForNothing) {
    AiTarget* target = MakeTarget({1, 0, 0});
    ShootableTargetTracker tracker;
    tracker.Add(*target);
    engine::Object::Destroy(&target->sceneObject());
    Tick();
    EXPECT_FALSE(tracker.AnyViable());
    EXPECT_FALSE(tracker.AnyActive());
    tracker.Clear();
    EXPECT_TRUE(tracker.Empty());
}

TEST_F(ShootableTargetTrackerTest, AClearedOrDestroyedTrackerNoLongerHearsTheDeaths) {
    AiTarget* first = MakeTarget({1, 0, 0});
    AiTarget* second = MakeTarget({2, 0, 0});
    ShootableTargetTracker cleared;
    cleared.Add(*first);
    cleared.Add(*second);
    cleared.Clear();
    EXPECT_EQ(first->Died.Count(), 0);
    {
        auto gone = std::make_unique<ShootableTargetTracker>();
        gone->Add(*second);
        gone->Add(*second);
    }
    EXPECT_EQ(second->Died.Count(), 0);
    Kill(*first);
    Kill(*second);  // under the sanitiser a handler left behind would read the freed tracker
    EXPECT_TRUE(cleared.Empty());
}

TEST_F(ShootableTargetTrackerTest, TheTargetOfAColliderIsTheOneTheMarkerOnItsOwnObjectNames) {
    auto op = LoadScene("Shootables", R"({"objects": [
        {"id": 1, "name": "Marked", "components": [{"type": "SphereCollider"}, {"type": "AiTarget"},
            {"type": "ShootableTarget", "fields": {"_target": {"object": 1, "component": "AiTarget"}}}]},
        {"id": 2, "name": "Blank", "components": [{"type": "SphereCollider"}, {"type": "ShootableTarget"}]},
        {"id": 3, "name": "Unmarked", "components": [{"type": "SphereCollider"}]},
        {"id": 4, "name": "Child", "parent": 3, "components": [{"type": "AiTarget"},
            {"type": "ShootableTarget", "fields": {"_target": {"object": 4, "component": "AiTarget"}}}]}
    ]})");
    ASSERT_FALSE(op->failed()) << op->error();
    auto collider = [&](const char* name) -> const engine::Collider* {
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            if (root->name() == name) return root->GetComponent<engine::SphereCollider>();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    };
    const engine::Collider* marked = collider("Marked");
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(ShootableTargetTracker::TargetOf(*marked), marked->GetComponent<AiTarget>());
    EXPECT_EQ(ShootableTargetTracker::TargetOf(*collider("Blank")), nullptr) << "a marker naming no target";
    EXPECT_EQ(ShootableTargetTracker::TargetOf(*collider("Unmarked")), nullptr)
        << "a child's marker is not the collider's";
}

}  // namespace
}  // namespace vexa::test
