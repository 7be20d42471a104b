/*
 * Checks which pairs of bodies produce collision callbacks and which objects receive them. The
 * parameterised test overlaps two boxes, gives each the body its case names and compares the
 * journal on the first after two fixed steps. The receiver test puts a collider on a child of a
 * body and expects both objects to hear of a trigger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// None leaves a bare collider. Of the three, only Dynamic counts as simulated.
enum class Body { None, Kinematic, Dynamic };

struct RuleCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Body a;
    Body b;
    bool reported;
};

class CollisionRuleTest : public EngineFixture, public ::testing::WithParamInterface<RuleCase> {
protected:
    static void Attach(engine::SceneObject* o, Body kind) {
        if (kind == Body::None) return;
        auto* body = o->AddComponent<engine::Rigidbody>();
        // Without gravity the boxes stay where they were placed instead of falling out of the
        // arrangement.
        body->SetUseGravity(false);
        body->SetIsKinematic(kind == Body::Kinematic);
    }
};

TEST_P(CollisionRuleTest, ReportsOnlyWhereABodyIsSimulated) {
    engine::SceneObject* a = MakeBox("A", Vector3(0.0f), Vector3(1.0f));
    // Centres 0.9 apart with unit boxes leave an overlap of 0.1, so contact exists from the first
    // step.
    engine::SceneObject* b = MakeBox("B", Vector3(0.0f, 0.9f, 0.0f), Vector3(1.0f));
    Attach(a, GetParam().a);
    Attach(b, GetParam().b);
    // Only A listens, which is why static with dynamic appears in both orders among the cases.
    auto* journal = a->AddComponent<ContactJournal>();
    Tick(engine::Time::fixedDeltaTime());
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(journal->entries,
              GetParam().reported ? std::vector<std::string>{"CollisionEnter B"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Bodies, CollisionRuleTest,
                         ::testing::Values(RuleCase{"StaticStatic", Body::None, Body::None, false},
                                           RuleCase{"StaticKinematic", Body::None, Body::Kinematic, false},
                                           RuleCase{"KinematicKinematic", Body::Kinematic, Body::Kinematic, false},
                                           RuleCase{"StaticDynamic", Body::None, Body::Dynamic, true},
                                           RuleCase{"DynamicStatic", Body::Dynamic, Body::None, true},
                                           RuleCase{"KinematicDynamic", Body::Kinematic, Body::Dynamic, true},
                                           RuleCase{"DynamicDynamic", Body::Dynamic, Body::Dynamic, true}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

class CollisionReceiverTest : public EngineFixture {};

// The cart has no collider of its own; the contact belongs to the wheel, and the cart hears of it
// only through its body.
TEST_F(CollisionReceiverTest, AChildColliderReportsToItsBodyToo) {
    engine::SceneObject* cart = engine::SceneObject::Create("Cart");
    cart->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    cart->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* cartJournal = cart->AddComponent<ContactJournal>();
    engine::SceneObject* wheel = MakeSphere("Wheel", Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    wheel->transform().SetParent(&cart->transform());
    auto* wheelJournal = wheel->AddComponent<ContactJournal>();
    MakeSphere("Zone", Vector3(0.0f, 1.0f, 0.0f), 1.0f, 0, true);
    // A single step, so each journal holds just the entry and no later callback.
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(wheelJournal->entries, std::vector<std::string>{"Enter Zone"});
    EXPECT_EQ(cartJournal->entries, std::vector<std::string>{"Enter Zone"});
}

}  // namespace
}  // namespace vexa::test
