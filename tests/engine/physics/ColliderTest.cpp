/*
 * Checks collider geometry, the registration of physics components and the breaking up of a
 * fracture body. The geometry cases read bounds, closest points and rays straight from a collider
 * after changing its object, with no Tick between, so the answers must reflect the current
 * transform. The registry case looks types and fields up by text, and the fracture cases follow
 * what Demolish returns and leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class ColliderTest : public EngineFixture {};

// The centre offset is scaled before it is added: 2 + 1 * 2 = 4 in y. Extents are half the scaled
// size, (2, 1, 1), and a quarter turn about y swaps x and z.
TEST_F(ColliderTest, BoundsFollowCentreScaleAndRotation) {
    engine::SceneObject* o = MakeBox("Box", Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 1.0f, 1.0f));
    auto* box = o->GetComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    o->transform().SetLocalScale(Vector3(2.0f));
    ExpectNear(box->bounds().center, Vector3(1.0f, 4.0f, 3.0f));
    ExpectNear(box->bounds().extents, Vector3(2.0f, 1.0f, 1.0f));
    o->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    ExpectNear(box->bounds().extents, Vector3(1.0f, 1.0f, 2.0f));

    engine::SceneObject* c = engine::SceneObject::Create("Capsule");
    auto* capsule = c->AddComponent<engine::CapsuleCollider>();
    // Direction 2 lays the capsule along z, so its half height of 1 moves there and the radius of
    // 0.5 fills the other two axes.
    capsule->SetDirection(2);
    ExpectNear(capsule->bounds().extents, Vector3(0.5f, 0.5f, 1.0f));
}

TEST_F(ColliderTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    auto* box = MakeBox("Box", Vector3(0.0f), Vector3(2.0f))->GetComponent<engine::BoxCollider>();
    // The box spans -1 to 1, so each coordinate is clamped by itself: 5 becomes 1, 0.5 stays, -3
    // becomes -1. A point inside comes back unchanged.
    ExpectNear(box->ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)), Vector3(1.0f, 0.5f, -1.0f));
    ExpectNear(box->ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
    auto* sphere = MakeSphere("Sphere", Vector3(10.0f, 0.0f, 0.0f), 1.0f)->GetComponent<engine::SphereCollider>();
    ExpectNear(sphere->ClosestPoint(Vector3(10.0f, 5.0f, 0.0f)), Vector3(10.0f, 1.0f, 0.0f));
    engine::SceneObject* c = engine::SceneObject::Create("Capsule");
    auto* capsule = c->AddComponent<engine::CapsuleCollider>();  // y from -1 to 1, radius 0.5
    ExpectNear(capsule->ClosestPoint(Vector3(3.0f, 0.25f, 0.0f)), Vector3(0.5f, 0.25f, 0.0f));
    ExpectNear(capsule->ClosestPoint(Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.0f, 1.0f, 0.0f));
}

// The nearer box would win a query of the whole world. The target is a trigger on layer 8, and
// neither property keeps its own ray from hitting it.
TEST_F(ColliderTest, RaycastAgainstOneColliderIgnoresEveryOther) {
    MakeBox("InTheWay", Vector3(0.0f, 0.0f, 2.0f), Vector3(1.0f));
    auto* target =
        MakeSphere("Target", Vector3(0.0f, 0.0f, 5.0f), 1.0f, 8, true)->GetComponent<engine::SphereCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(target->Raycast({Vector3(0.0f), Vector3(0, 0, 1)}, hit, 10.0f));
    EXPECT_EQ(hit.collider, target);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The near surface is at 5 - 1 = 4, just out of reach of 3.5.
    EXPECT_FALSE(target->Raycast({Vector3(0.0f), Vector3(0, 0, 1)}, hit, 3.5f));
    EXPECT_FALSE(target->Raycast({Vector3(0.0f), Vector3(1, 0, 0)}, hit, 10.0f));
}

// Names are matched as text, so renaming a type or field here breaks whatever looks it up by the
// old name.
TEST_F(ColliderTest, TheComponentsRegisterForContentWithTheirFields) {
    struct Expect {
        const char* type;
        const char* field;
    };
    for (const Expect& e :
         {Expect{"BoxCollider", "size"}, Expect{"BoxCollider", "isTrigger"}, Expect{"BoxCollider", "center"},
          Expect{"SphereCollider", "radius"}, Expect{"SphereCollider", "excludeLayers"},
          Expect{"CapsuleCollider", "direction"}, Expect{"CharacterController", "stepOffset"},
          Expect{"Rigidbody", "isKinematic"}, Expect{"FractureBody", "fragmentCount"}}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(e.type);
        // Fatal, because the next line dereferences the type.
        ASSERT_NE(type, nullptr) << e.type;
        EXPECT_NE(type->FindField(e.field), nullptr) << e.type << "." << e.field;
    }
}

class FractureBodyTest : public EngineFixture {};

TEST_F(FractureBodyTest, DemolishMakesFragmentBodiesOnceAndHidesTheObject) {
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    auto* fracture = crate->AddComponent<engine::FractureBody>();
    fracture->SetFragmentCount(3);
    // Kept as a reference, so the later calls can be compared with it by address.
    const auto& fragments = fracture->Demolish();
    ASSERT_EQ(fragments.size(), 3u);
    EXPECT_TRUE(fracture->demolished());
    EXPECT_FALSE(crate->activeSelf());
    for (const auto& f : fragments) {
        // Each fragment must be tested for being alive before it is used.
        ASSERT_TRUE(f);
        // Fragments start around the crate's own position, not the world's origin.
        EXPECT_NEAR(glm::length(f->position() - Vector3(2.0f, 0.0f, 0.0f)), 0.25f, 1e-4f);
        EXPECT_NE(f->GetComponent<engine::BoxCollider>(), nullptr);
        f->AddExplosionForce(5.0f, Vector3(2.0f, 0.0f, 0.0f), 1.0f, 0.1f);
    }
    // The same list at the same address: a repeated call hands back the first result and makes no
    // more bodies.
    EXPECT_EQ(&fracture->Demolish(), &fragments);
    EXPECT_EQ(fracture->Demolish().size(), 3u);

    // Without a fragment count being set there is nothing to make, and the result is an empty
    // list.
    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<engine::FractureBody>();
    EXPECT_TRUE(empty->Demolish().empty());
}

}  // namespace
}  // namespace vexa::test
