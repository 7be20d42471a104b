// The physics world keeps what does not change between steps and queries: each collider's body, which colliders
// pair in the broadphase, and the poses of colliders whose transforms did not move. Each case changes one of those
// behind the world's back and checks that the next step or query sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Physics;
using engine::Vector3;

class PhysicsCacheTest : public EngineFixture {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Tick(engine::Time::fixedDeltaTime());
    }
    static std::vector<std::string> At(const Vector3& point, float radius = 0.2f) {
        return Names(Physics::OverlapSphere(point, radius));
    }
};

TEST_F(PhysicsCacheTest, ABodyAddedLaterCarriesTheColliderAndOneRemovedLeavesItStill) {
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f, 10.0f, 0.0f), 0.5f);
    engine::Collider* collider = ball->GetComponent<engine::Collider>();
    Steps(2);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(ball->transform().position().y, 10.0f);

    auto* body = ball->AddComponent<engine::Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    Steps(10);
    const float fallen = ball->transform().position().y;
    EXPECT_LT(fallen, 10.0f);

    engine::Object::Destroy(body);
    Steps(1);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    const float left = ball->transform().position().y;
    Steps(10);
    EXPECT_EQ(ball->transform().position().y, left);
}

TEST_F(PhysicsCacheTest, AColliderPutUnderABodyMovesWithItAndOneTakenOutStops) {
    engine::SceneObject* carrier = engine::SceneObject::Create("Carrier");
    carrier->transform().SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    auto* body = carrier->AddComponent<engine::Rigidbody>();
    engine::SceneObject* part = MakeSphere("Part", Vector3(0.0f, 10.0f, 0.0f), 0.5f);
    engine::Collider* collider = part->GetComponent<engine::Collider>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    part->transform().SetParent(&carrier->transform());
    EXPECT_EQ(collider->attachedRigidbody(), body);
    part->transform().SetParent(nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    // Under the body again, and the body lands on a floor through the child's collider.
    part->transform().SetParent(&carrier->transform());
    MakeBox("Floor", Vector3(0.0f, 0.0f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    Steps(150);
    EXPECT_NEAR(part->transform().position().y, 1.0f, 0.05f);
}

// Two plain colliders never touch, so the broadphase leaves their pair out; each change that makes the pair count
// must bring it back by the next step.
struct PairingCase {
    const char* name;
    void (*change)(engine::SceneObject& zone, engine::SceneObject& ball);
};

class PairingChangeTest : public PhysicsCacheTest, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(PairingChangeTest, APairThatComesToCountIsReportedFromTheNextStep) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    Steps(2);
    ASSERT_TRUE(journal->entries.empty());
    GetParam().change(*zone, *ball);
    Steps(2);
    ASSERT_FALSE(journal->entries.empty());
    EXPECT_NE(journal->entries.front().find("Ball"), std::string::npos) << journal->entries.front();
}

INSTANTIATE_TEST_SUITE_P(Changes, PairingChangeTest,
                         ::testing::Values(PairingCase{"BecomesATrigger",
                                                       [](engine::SceneObject& zone, engine::SceneObject&) {
                                                           zone.GetComponent<engine::Collider>()->SetIsTrigger(true);
                                                       }},
                                           PairingCase{"GetsAMovingBody",
                                                       [](engine::SceneObject&, engine::SceneObject& ball) {
                                                           ball.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
                                                       }},
                                           PairingCase{"KinematicBodyLetGo",
                                                       [](engine::SceneObject&, engine::SceneObject& ball) {
                                                           auto* body = ball.AddComponent<engine::Rigidbody>();
                                                           body->SetIsKinematic(true);
                                                           body->SetUseGravity(false);
                                                           body->SetIsKinematic(false);
                                                       }}),
                         [](const ::testing::TestParamInfo<PairingCase>& info) {
                             return std::string(info.param.name);
                         });

// Between changes a step visits only the colliders that pair as live: a body let go while nothing else in the world
// changes must pair from the next step all the same, and a trigger enabled later stays live, so a plain collider
// walking into it long after is still reported.
TEST_F(PhysicsCacheTest, ABodyLetGoOrATriggerEnabledWhileAllElseRestsPairsFromTheNextStep) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    engine::SceneObject* gate = MakeSphere("Gate", Vector3(10.0f, 0.0f, 0.0f), 1.0f, 0, true);
    auto* gateJournal = gate->AddComponent<ContactJournal>();
    engine::Collider* gateCollider = gate->GetComponent<engine::Collider>();
    gateCollider->SetEnabled(false);
    engine::SceneObject* post = MakeSphere("Post", Vector3(14.0f, 0.0f, 0.0f), 0.5f);
    Steps(3);
    ASSERT_TRUE(journal->entries.empty());
    ASSERT_TRUE(gateJournal->entries.empty());

    body->SetIsKinematic(false);
    Steps(1);
    ASSERT_FALSE(journal->entries.empty());
    EXPECT_NE(journal->entries.front().find("Ball"), std::string::npos) << journal->entries.front();

    gateCollider->SetEnabled(true);
    Steps(4);
    ASSERT_TRUE(gateJournal->entries.empty());
    post->transform().SetPosition(Vector3(10.5f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(gateJournal->entries, std::vector<std::string>{"Enter Post"});
}

TEST_F(PhysicsCacheTest, ATriggerThatStopsBeingOneExitsOnceAndReportsNoMore) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    MakeSphere("Ball", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    Steps(2);
    ASSERT_EQ(journal->entries, (std::vector<std::string>{"Enter Ball", "Stay Ball"}));
    zone->GetComponent<engine::Collider>()->SetIsTrigger(false);
    journal->entries.clear();
    Steps(3);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Exit Ball"});
}

// Resting colliders are not looked at again by the broadphase: a pair that comes to count without either side
// moving, or a plain collider walking into an area that has long rested, must still be reported from the next step.
TEST_F(PhysicsCacheTest, AnExclusionOrLayerChangedWhileBothRestIsSeenByTheNextStep) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::Collider* area = zone->GetComponent<engine::Collider>();
    area->SetExcludeLayers(engine::LayerMask{1 << 8});
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.5f, 0.0f, 0.0f), 0.5f, 8);
    Steps(4);
    ASSERT_TRUE(journal->entries.empty());

    area->SetExcludeLayers(engine::LayerMask{1 << 9});
    Steps(1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Enter Ball"});
    journal->entries.clear();
    ball->SetLayer(9);
    Steps(1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Exit Ball"});
    journal->entries.clear();
    ball->SetLayer(8);
    Steps(1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Enter Ball"});
}

// Queries look only at the layers they ask for: a collider whose object changes layer, or that moves, between two
// queries with no step in between, is found on its new layer and in its new place by the next one, and no longer on
// the old layer or in the old place.
TEST_F(PhysicsCacheTest, AQueryFindsAColliderOnTheLayerAndInThePlaceItHasNow) {
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f), 0.5f, 8);
    MakeSphere("Other", Vector3(0.0f, 0.0f, 3.0f), 0.5f, 9);
    Steps(2);
    const auto onLayer = [](int layer, const Vector3& at) {
        return Names(Physics::OverlapSphere(at, 0.2f, 1 << layer));
    };
    const auto rayHits = [](int layer, const Vector3& from) {
        engine::RaycastHit hit;
        const bool found = Physics::Raycast(from, Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f, 1 << layer);
        return found ? hit.collider->sceneObject().name() : std::string("nothing");
    };
    EXPECT_EQ(onLayer(8, Vector3(0.0f)), std::vector<std::string>{"Ball"});
    ball->SetLayer(9);
    EXPECT_TRUE(onLayer(8, Vector3(0.0f)).empty());
    EXPECT_EQ(onLayer(9, Vector3(0.0f)), std::vector<std::string>{"Ball"});
    EXPECT_EQ(rayHits(9, Vector3(0.0f, 5.0f, 0.0f)), "Ball");
    EXPECT_EQ(rayHits(8, Vector3(0.0f, 5.0f, 0.0f)), "nothing");

    // A step's worth, well inside the leaf's margin, then far past it.
    for (const Vector3& to : {Vector3(0.05f, 0.0f, 0.0f), Vector3(20.0f, 0.0f, -4.0f)}) {
        ball->transform().SetPosition(to);
        EXPECT_EQ(onLayer(9, to), std::vector<std::string>{"Ball"}) << to.x;
        EXPECT_EQ(rayHits(9, to + Vector3(0.0f, 5.0f, 0.0f)), "Ball") << to.x;
    }
    EXPECT_TRUE(onLayer(9, Vector3(0.0f)).empty());
    EXPECT_EQ(rayHits(9, Vector3(0.0f, 0.0f, 3.0f) + Vector3(0.0f, 5.0f, 0.0f)), "Other");
    engine::Object::Destroy(ball);
    Steps(1);
    EXPECT_TRUE(onLayer(9, Vector3(20.0f, 0.0f, -4.0f)).empty());
}

TEST_F(PhysicsCacheTest, APlainColliderMovedIntoARestingAreaIsReportedAtTheNextStep) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(5.0f, 0.0f, 0.0f), 0.5f);
    Steps(5);
    ASSERT_TRUE(journal->entries.empty());
    ball->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Enter Ball"});
    // Walking on inside it, then out.
    for (int i = 0; i < 4; ++i) {
        ball->transform().SetPosition(Vector3(0.5f - 0.1f * static_cast<float>(i), 0.0f, 0.0f));
        Steps(1);
    }
    journal->entries.clear();
    ball->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Exit Ball"});
}

// A crowd of plain colliders standing in one another and in an area that excludes their layer: the broadphase holds
// only the pairs that can be reported, those of a second area that takes them.
TEST_F(PhysicsCacheTest, ACrowdMakesBroadphasePairsOnlyWithAnAreaThatTakesIt) {
    MakeSphere("Excluding", Vector3(0.0f), 3.0f, 0, true)
        ->GetComponent<engine::Collider>()
        ->SetExcludeLayers(engine::LayerMask{1 << 8});
    MakeSphere("Taking", Vector3(0.0f), 3.0f, 0, true);
    std::vector<engine::SceneObject*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(MakeSphere("Member", Vector3(0.05f * static_cast<float>(i), 0.0f, 0.0f), 0.5f, 8));
    for (int step = 0; step < 4; ++step) {
        for (engine::SceneObject* member : crowd)
            member->transform().SetPosition(member->transform().position() + Vector3(0.0f, 0.0f, 0.01f));
        Steps(1);
    }
    // The two areas meet each other too.
    EXPECT_EQ(engine::PhysicsWorld::Instance().world().getPairCache()->getNumOverlappingPairs(), 21);
}

TEST_F(PhysicsCacheTest, ATransformMovedBetweenTwoQueriesIsSeenByTheSecond) {
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f), 0.5f);
    EXPECT_EQ(At(Vector3(0.0f)), std::vector<std::string>{"Ball"});
    ball->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(At(Vector3(0.0f)).empty());
    EXPECT_EQ(At(Vector3(5.0f, 0.0f, 0.0f)), std::vector<std::string>{"Ball"});
    ball->transform().SetLocalScale(Vector3(4.0f));
    EXPECT_EQ(At(Vector3(6.8f, 0.0f, 0.0f)), std::vector<std::string>{"Ball"});
    ball->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(At(Vector3(6.8f, 0.0f, 0.0f)), std::vector<std::string>{"Ball"});
}

TEST_F(PhysicsCacheTest, AChildMovedThroughItsParentOrGrandparentIsSeenByTheNextQuery) {
    engine::SceneObject* grand = engine::SceneObject::Create("Grand");
    engine::SceneObject* parent = engine::SceneObject::Create("Parent", &grand->transform());
    engine::SceneObject* child = MakeSphere("Child", Vector3(0.0f), 0.5f);
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(At(Vector3(0.0f)), std::vector<std::string>{"Child"});
    parent->transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(Vector3(3.0f, 0.0f, 0.0f)), std::vector<std::string>{"Child"});
    grand->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(At(Vector3(0.0f, 3.0f, 0.0f)), std::vector<std::string>{"Child"});
    grand->transform().SetLocalScale(Vector3(2.0f));
    EXPECT_EQ(At(Vector3(0.0f, 6.0f, 0.0f)), std::vector<std::string>{"Child"});
    // Taken out of the hierarchy, keeping its place.
    child->transform().SetParent(nullptr);
    grand->transform().SetLocalPosition(Vector3(-50.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(Vector3(0.0f, 6.0f, 0.0f)), std::vector<std::string>{"Child"});
}

TEST_F(PhysicsCacheTest, BoundsAndClosestPointFollowAMoveWithoutAQuery) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    engine::SceneObject* box = MakeBox("Box", Vector3(0.0f), Vector3(2.0f));
    box->transform().SetParent(&holder->transform());
    engine::Collider* collider = box->GetComponent<engine::Collider>();
    EXPECT_EQ(collider->bounds().center, Vector3(0.0f));
    holder->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(collider->bounds().center, Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(collider->ClosestPoint(Vector3(0.0f)), Vector3(9.0f, 0.0f, 0.0f));
}

TEST_F(PhysicsCacheTest, AColliderDestroyedOrDisabledAfterItsTransformMovedIsGoneFromQueriesAndSteps) {
    engine::SceneObject* gone = MakeSphere("Gone", Vector3(0.0f), 0.5f);
    engine::SceneObject* off = MakeSphere("Off", Vector3(0.0f), 0.5f);
    engine::SceneObject* kept = MakeSphere("Kept", Vector3(0.0f), 0.5f);
    gone->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    off->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    kept->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    engine::Object::Destroy(gone);
    off->GetComponent<engine::Collider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(At(Vector3(1.0f, 0.0f, 0.0f)), std::vector<std::string>{"Kept"});
    // Re-enabled where it was moved to while out of the world.
    off->transform().SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
    off->GetComponent<engine::Collider>()->SetEnabled(true);
    EXPECT_EQ(At(Vector3(-4.0f, 0.0f, 0.0f)), std::vector<std::string>{"Off"});
}

TEST_F(PhysicsCacheTest, TwoCollidersOnOneTransformBothFollowIt) {
    engine::SceneObject* o = MakeSphere("Pair", Vector3(0.0f), 0.5f);
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter(Vector3(0.0f, 0.0f, 3.0f));
    o->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(Vector3(10.0f, 0.0f, 0.0f)).size(), 1u);
    EXPECT_EQ(At(Vector3(10.0f, 0.0f, 3.0f)).size(), 1u);
    capsule->SetEnabled(false);
    o->transform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(Vector3(20.0f, 0.0f, 0.0f)).size(), 1u);
    EXPECT_TRUE(At(Vector3(20.0f, 0.0f, 3.0f)).empty());
}

// Callbacks go only to the components whose type takes them, a hook inherited from a base class included.
class StayCounter : public engine::Component {
public:
    int stays = 0;
    void OnTriggerStay(engine::Collider&) override { ++stays; }
};
class DerivedStayCounter : public StayCounter {};
class EnterOnly : public engine::Component {
public:
    int enters = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

TEST_F(PhysicsCacheTest, EachTriggerCallbackReachesTheComponentsThatTakeItInheritedOnesToo) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f), 1.0f, 0, true);
    auto* direct = zone->AddComponent<StayCounter>();
    auto* derived = zone->AddComponent<DerivedStayCounter>();
    auto* enters = zone->AddComponent<EnterOnly>();
    MakeSphere("Ball", Vector3(0.5f, 0.0f, 0.0f), 0.5f);
    Steps(3);
    EXPECT_EQ(enters->enters, 1);
    EXPECT_EQ(direct->stays, 2);
    EXPECT_EQ(derived->stays, 2);
}

// A size that changes every frame (a pickup scaling in) keeps its contact with what it rests on.
TEST_F(PhysicsCacheTest, ABodyWhoseSizeChangesEveryStepKeepsRestingOnTheFloor) {
    MakeBox("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f, 0.5f, 0.0f), 0.5f);
    ball->AddComponent<engine::Rigidbody>();
    auto* sphere = static_cast<engine::SphereCollider*>(ball->GetComponent<engine::Collider>());
    for (int i = 0; i < 50; ++i) {
        sphere->SetRadius(0.5f + 0.002f * static_cast<float>(i));
        Steps(1);
    }
    EXPECT_NEAR(ball->transform().position().y, sphere->radius(), 0.05f);
}

}  // namespace
}  // namespace vexa::test
