/*
 * Loads a scene from inline JSON, then checks through physics queries and component getters that
 * the authored fields took effect. The colliders are found by raycast and overlap, so their
 * transform, size, centre and layer are tested as placed geometry. The body is then reached
 * through the scene of the overlapped collider, and demolishing it ends the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

using engine::Physics;
using engine::Vector3;

class PhysicsContentTest : public ContentFixture {};

TEST_F(PhysicsContentTest, ASceneFileAuthorsGroundWallsTriggersAndBodies) {
    auto op = LoadScene("Yard", R"({"objects": [
        {"id": 1, "name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]},
        {"id": 2, "name": "Wall", "layer": 8, "transform": {"position": [3, 0, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 10},
                                                            "center": {"x": 0, "y": 1, "z": 0}}}]},
        {"id": 3, "name": "Zone", "transform": {"position": [-3, 1, 0]},
         "components": [{"type": "SphereCollider", "fields": {"radius": 1.5, "isTrigger": true, "excludeLayers": 256}}]},
        {"id": 4, "name": "Crate", "transform": {"position": [0, 3, 0]},
         "components": [{"type": "Rigidbody", "fields": {"mass": 2, "isKinematic": true, "useGravity": false}},
                        {"type": "FractureBody", "fields": {"fragmentCount": 4}}]}
    ]})");
    // No frame is stepped between the load call and this check, so the load has to be complete
    // when LoadScene returns.
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();

    engine::RaycastHit hit;
    // The wall's centre offset lifts it to y 0 to 2, so a ray at y = 1 meets it. Its near face is
    // at 3 - 0.5 = 2.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
    EXPECT_EQ(hit.collider->sceneObject().layer(), 8);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Ground");

    const auto zones = Physics::OverlapSphere(Vector3(-3.0f, 1.0f, 0.0f), 0.1f);
    ASSERT_EQ(zones.size(), 1u);
    auto* zone = dynamic_cast<engine::SphereCollider*>(zones.front());
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_FLOAT_EQ(zone->radius(), 1.5f);
    // The file stores the mask as a number: 256 is 1 << 8, so layer 8 is in it.
    EXPECT_TRUE(zone->excludeLayers().Contains(8));

    // Relies on the crate being the last root object, as it is last in the JSON; the name check
    // guards that.
    engine::SceneObject* crate = zones.front()->sceneObject().scene()->GetRootObjects().back();
    ASSERT_EQ(crate->name(), "Crate");
    auto* body = crate->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(crate->GetComponent<engine::FractureBody>()->Demolish().size(), 4u);
}

}  // namespace
}  // namespace vexa::test
