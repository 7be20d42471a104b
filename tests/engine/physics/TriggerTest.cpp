/*
 * Pins down when a trigger reports Enter, Stay and Exit. Scenes are built from simple shapes, a
 * ContactJournal on an object records what that object is told, and the whole journal is compared
 * at the end, so a surplus or misplaced entry fails as surely as a lost one. The first suite runs
 * short scripts of acts against one zone and one mover, the second looks at pairs, layers,
 * resizing and listeners, and the last tests the exact distance at which two shapes begin to
 * overlap. Scene changes show up in a journal once the next fixed step has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Step is the one act that advances time. The others change the scene between steps, so several of
// them in a row are seen by the next step together.
enum class Act {
    Step,
    MoveIn,
    MoveOut,
    DisableMover,
    EnableMover,
    DeactivateMover,
    DestroyMover,
    DisableZone,
    EnableZone,
};

// A script and the full, ordered list of what the zone's journal must hold after it.
struct TriggerCase {
    const char* name;
    std::vector<Act> acts;
    std::vector<std::string> zoneSees;
};

class TriggerTest : public EngineFixture, public ::testing::WithParamInterface<TriggerCase> {
protected:
    // One frame holding exactly one fixed step.
    void Step() { Tick(engine::Time::fixedDeltaTime()); }
};

TEST_P(TriggerTest, ReportsEnterStayAndExitByTheRules) {
    // The radii add up to 1.5. MoveIn puts the centres 0.5 apart, well inside that, and MoveOut
    // puts them 10 apart, which is also where the mover starts. Neither object has a rigid body;
    // the zone being a trigger is enough for a report.
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::SceneObject* mover = MakeSphere("Mover", Vector3(10.0f, 0.0f, 0.0f), 0.5f);
    auto* moverCollider = mover->GetComponent<engine::SphereCollider>();
    auto* zoneCollider = zone->GetComponent<engine::SphereCollider>();
    for (Act act : GetParam().acts) {
        switch (act) {
            case Act::Step:
                Step();
                break;
            case Act::MoveIn:
                mover->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
                break;
            case Act::MoveOut:
                mover->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
                break;
            case Act::DisableMover:
                moverCollider->SetEnabled(false);
                break;
            case Act::EnableMover:
                moverCollider->SetEnabled(true);
                break;
            case Act::DeactivateMover:
                mover->SetActive(false);
                break;
            case Act::DestroyMover:
                // The mover lives on until the end of the next frame, so a row that has stepped
                // after this act must not use an act that touches the mover or its collider again.
                engine::Object::Destroy(mover);
                break;
            case Act::DisableZone:
                zoneCollider->SetEnabled(false);
                break;
            case Act::EnableZone:
                zoneCollider->SetEnabled(true);
                break;
        }
    }
    EXPECT_EQ(journal->entries, GetParam().zoneSees);
}

using enum Act;
// The first row shows the rhythm: the step after MoveIn gives Enter and no Stay, the next two give
// a Stay apiece, the step after MoveOut gives the Exit, and the last gives nothing. Disabling,
// deactivating or destroying either side ends the pair silently, so an overlap found later begins
// with a new Enter. That holds even when a collider is disabled and enabled again with no step
// between, so comparing the overlaps of two steps is not enough to get these rows right.
INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerTest,
    ::testing::Values(
        TriggerCase{"StayEveryStepThenExitOnSeparation",
                    {MoveIn, Step, Step, Step, MoveOut, Step, Step},
                    {"Enter Mover", "Stay Mover", "Stay Mover", "Exit Mover"}},
        TriggerCase{"NothingWhileApart", {Step, Step}, {}},
        TriggerCase{"ReentryAfterExitEntersAgain",
                    {MoveIn, Step, MoveOut, Step, MoveIn, Step},
                    {"Enter Mover", "Exit Mover", "Enter Mover"}},
        TriggerCase{"DisablingTheOtherGivesNoExit", {MoveIn, Step, DisableMover, Step, MoveOut, Step}, {"Enter Mover"}},
        TriggerCase{"ReenablingWhileOverlappingEntersAgain",
                    {MoveIn, Step, DisableMover, Step, EnableMover, Step},
                    {"Enter Mover", "Enter Mover"}},
        TriggerCase{"DisableAndEnableBetweenStepsEntersAgain",
                    {MoveIn, Step, DisableMover, EnableMover, Step},
                    {"Enter Mover", "Enter Mover"}},
        TriggerCase{"DeactivatingTheOtherGivesNoExit", {MoveIn, Step, DeactivateMover, Step}, {"Enter Mover"}},
        // Destruction waits for the end of the frame, so the step of that frame still sees it.
        TriggerCase{
            "DestroyingTheOtherGivesNoExit", {MoveIn, Step, DestroyMover, Step, Step}, {"Enter Mover", "Stay Mover"}},
        TriggerCase{"DisablingTheTriggerGivesNoExit",
                    {MoveIn, Step, DisableZone, Step, MoveOut, EnableZone, Step},
                    {"Enter Mover"}},
        TriggerCase{"ReenablingTheTriggerWhileOverlappingEntersAgain",
                    {MoveIn, Step, DisableZone, Step, EnableZone, Step},
                    {"Enter Mover", "Enter Mover"}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// A plain fixture for the tests that build their own scene and take no parameter.
class TriggerPairTest : public EngineFixture {};

// One trigger in the pair is enough for both objects to be told, and the names are crossed: a
// journal holds the name of the other object, not of its own.
TEST_F(TriggerPairTest, BothSidesHearTheOther) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    engine::SceneObject* mover = MakeSphere("Mover", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    auto* zoneJournal = zone->AddComponent<ContactJournal>();
    auto* moverJournal = mover->AddComponent<ContactJournal>();
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(zoneJournal->entries, std::vector<std::string>{"Enter Mover"});
    EXPECT_EQ(moverJournal->entries, std::vector<std::string>{"Enter Zone"});
}

TEST_F(TriggerPairTest, ExcludedLayersNeverTrigger) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    // The mask holds bit 8, the layer the enemy is made on; the player's layer 6 is not in it.
    // Both stand 0.5 from the centre, so the mask alone decides which of them is reported.
    zone->GetComponent<engine::SphereCollider>()->SetExcludeLayers(engine::LayerMask{1 << 8});
    auto* journal = zone->AddComponent<ContactJournal>();
    MakeSphere("Enemy", Vector3(0.5f, 0.0f, 0.0f), 0.5f, 8);
    MakeSphere("Player", Vector3(-0.5f, 0.0f, 0.0f), 0.5f, 6);
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Enter Player"});
}

TEST_F(TriggerPairTest, TwoStaticNonTriggersNeverReport) {
    engine::SceneObject* a = MakeBox("A", Vector3(0.0f), Vector3(1.0f));
    // The unit boxes overlap by half their width, so the silence comes from neither being a
    // trigger or having a body, not from distance.
    MakeBox("B", Vector3(0.5f, 0.0f, 0.0f), Vector3(1.0f));
    auto* journal = a->AddComponent<ContactJournal>();
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(TriggerPairTest, AGrownTriggerSeesWhatItNowReaches) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 0.5f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    MakeSphere("Target", Vector3(2.0f, 0.0f, 0.0f), 0.5f);
    Tick(engine::Time::fixedDeltaTime());
    // At first the reach is 0.5 + 0.5 = 1, short of the 2 between the centres. With the new radius
    // it is 2.5, so the second step must find the target although neither object has moved.
    zone->GetComponent<engine::SphereCollider>()->SetRadius(2.0f);
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Enter Target"});
}

// A pair goes on whether or not anything listens: a listener added while it lasts hears the next step's stay, one
// removed hears nothing more, and the object of a collider's body hears its collider's pairs as well.
TEST_F(TriggerPairTest, ListenersAddedOrRemovedMidOverlapHearFromTheNextStep) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    body->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    // Kinematic, so that gravity does not carry the part out of the zone during the steps.
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::SceneObject* part = MakeSphere("Part", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    part->transform().SetParent(&body->transform());
    Tick(engine::Time::fixedDeltaTime());  // the pair begins, heard by no one

    auto* zoneJournal = zone->AddComponent<ContactJournal>();
    auto* bodyJournal = body->AddComponent<ContactJournal>();
    Tick(engine::Time::fixedDeltaTime());
    // Stay and not Enter, because the pair began one step earlier. The zone hears the name of the
    // part that holds the collider, not that of the body above it.
    EXPECT_EQ(zoneJournal->entries, std::vector<std::string>{"Stay Part"});
    EXPECT_EQ(bodyJournal->entries, std::vector<std::string>{"Stay Zone"});

    auto* second = zone->AddComponent<ContactJournal>();
    engine::Object::Destroy(zoneJournal);
    Tick(engine::Time::fixedDeltaTime());  // the journal goes at the end of this frame; its step still reaches it
    Tick(engine::Time::fixedDeltaTime());
    // The part leaves its body before it leaves the zone, so the Exit of the next step reaches the
    // zone's journal but no longer the body's, which ends on its third Stay.
    part->transform().SetParent(nullptr);
    part->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Tick(engine::Time::fixedDeltaTime());
    // The second journal was added before three steps: two Stays while the part was inside, then
    // the Exit. The destroyed journal is not read again, since it went with the first of those
    // frames.
    EXPECT_EQ(second->entries, (std::vector<std::string>{"Stay Part", "Stay Part", "Exit Part"}));
    EXPECT_EQ(bodyJournal->entries, (std::vector<std::string>{"Stay Zone", "Stay Zone", "Stay Zone"}));
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

enum class Shape { Sphere, Box, Capsule };

// One pair of shapes at a given distance, and whether the zone must report it.
struct EdgeCase {
    const char* name;
    Shape trigger;
    Shape other;
    float gap;  // between the surfaces along x; below 0 they overlap
    bool enters;
};

class TriggerEdgeTest : public EngineFixture, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // Every shape reaches 0.5 from its centre along x.
    static engine::SceneObject* Make(const char* name, Shape shape, float x, bool trigger) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(Vector3(x, 0.0f, 0.0f));
        // Held by the base type so that the trigger flag is set in one place. A new shape needs
        // its own case above that call, or the pointer is still null there.
        engine::Collider* c = nullptr;
        switch (shape) {
            case Shape::Sphere:
                c = o->AddComponent<engine::SphereCollider>();
                break;
            case Shape::Box:
                c = o->AddComponent<engine::BoxCollider>();
                break;
            case Shape::Capsule:
                c = o->AddComponent<engine::CapsuleCollider>();
                break;
        }
        c->SetIsTrigger(trigger);
        return o;
    }
};

TEST_P(TriggerEdgeTest, OverlapIsExactAtTheSurfaces) {
    engine::SceneObject* zone = Make("Zone", GetParam().trigger, 0.0f, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    // Two reaches of 0.5 make the surfaces touch at a distance of 1. A gap of -0.01 therefore puts
    // the centre at 0.99, just overlapping, and 0.01 puts it at 1.01, just apart.
    Make("Other", GetParam().other, 1.0f + GetParam().gap, false);
    Tick(engine::Time::fixedDeltaTime());
    EXPECT_EQ(journal->entries,
              GetParam().enters ? std::vector<std::string>{"Enter Other"} : std::vector<std::string>{});
}

// Paired rows on either side of contact catch a test that uses loose bounds or a margin of 0.01 or
// more. DeepInside has a gap of -1, which puts both centres on the same point, where no direction
// between them exists.
INSTANTIATE_TEST_SUITE_P(Shapes, TriggerEdgeTest,
                         ::testing::Values(EdgeCase{"SphereSphereIn", Shape::Sphere, Shape::Sphere, -0.01f, true},
                                           EdgeCase{"SphereSphereOut", Shape::Sphere, Shape::Sphere, 0.01f, false},
                                           EdgeCase{"SphereBoxIn", Shape::Sphere, Shape::Box, -0.01f, true},
                                           EdgeCase{"SphereBoxOut", Shape::Sphere, Shape::Box, 0.01f, false},
                                           EdgeCase{"BoxBoxIn", Shape::Box, Shape::Box, -0.01f, true},
                                           EdgeCase{"BoxBoxOut", Shape::Box, Shape::Box, 0.01f, false},
                                           EdgeCase{"BoxCapsuleIn", Shape::Box, Shape::Capsule, -0.01f, true},
                                           EdgeCase{"BoxCapsuleOut", Shape::Box, Shape::Capsule, 0.01f, false},
                                           EdgeCase{"CapsuleSphereIn", Shape::Capsule, Shape::Sphere, -0.01f, true},
                                           EdgeCase{"CapsuleSphereOut", Shape::Capsule, Shape::Sphere, 0.01f, false},
                                           EdgeCase{"DeepInside", Shape::Box, Shape::Sphere, -1.0f, true}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::test
