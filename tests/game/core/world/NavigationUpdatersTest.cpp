/*
 * Checks that the navigation grid follows obstacles that appear or vanish in play. The grid is
 * scanned once during set-up and afterwards changes only where a component queues an update for
 * its area. Such an update takes effect when the queue is flushed and its delay, if it has one,
 * has passed. Each test thus changes an object, lets frames run, flushes, and then asks whether
 * the ground at a point is walkable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// A 20 x 20 grid over a flat ground; obstacles are on layer 8. The rock and the crate are cleared in play, the gate
// appears in play, and a rock dropped in by code is only seen where an updater box reaches.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Navigation", "components": [{"type": "Pathfinder", "fields": {"graphs": [
        {"name": "World", "width": 20, "depth": 20, "minHeight": -2, "maxHeight": 4, "groundMask": 1,
         "obstacleMask": 256, "collisionDiameter": 0.8}]}}]},
    {"id": 2, "name": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]},
    {"id": 3, "name": "Rock", "layer": 8, "transform": {"position": [2.5, 0, 2.5]}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 1}, "center": {"x": 0, "y": 1, "z": 0}}},
        {"type": "ObjectRecalculateGraph", "fields": {"_expandAmount": 2}}]},
    {"id": 4, "name": "Crate Trigger", "layer": 8, "transform": {"position": [-2.5, 0, 2.5]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 1, "y": 2, "z": 1}}},
        {"type": "ObjectRecalculateGraph"}]},
    {"id": 5, "name": "Gate", "layer": 8, "active": false, "transform": {"position": [-4.5, 0, -4.5]}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 1}, "center": {"x": 0, "y": 1, "z": 0}}},
        {"type": "GraphUpdateCollider"}]},
    {"id": 6, "name": "Near Updater", "active": false, "transform": {"position": [6.5, 0, 6.5]}, "components": [
        {"type": "NavigationGraphUpdater", "fields": {"_bounds": {"center": {"x": 0, "y": 1, "z": 0},
                                                                  "extents": {"x": 1, "y": 1, "z": 1}}}}]},
    {"id": 7, "name": "Far Updater", "active": false, "transform": {"position": [-6.5, 0, 6.5]}, "components": [
        {"type": "NavigationGraphUpdater", "fields": {"_bounds": {"extents": {"x": 1, "y": 1, "z": 1}}}}]}
]})";

class NavigationUpdatersTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Makes scans look at the physics colliders. It is installed before the scene brings in
        // its `Pathfinder`, so that it is in place for the first scan.
        engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
        auto op = LoadScene("World", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // The inactive roots are in this list too, which is how `Object` can find the gate and the
        // updaters that the tests switch on later.
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects_.push_back(root);
        pathfinder = engine::Pathfinder::Instance();
        ASSERT_NE(pathfinder, nullptr);
        Frames(2);
        // Scanned after the scene has settled for two frames, so every test starts from a grid
        // that knows the rock but not the inactive gate.
        pathfinder->Scan();
    }
    // Callers use the result at once, so a wrong name is reported here before the null is
    // dereferenced.
    engine::SceneObject* Object(const std::string& name) const {
        for (engine::SceneObject* o : objects_)
            if (o->name() == name) return o;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // Takes the node nearest to the point, walkable or not. A point for which no node is found
    // counts as not walkable.
    bool Walkable(float x, float z) const {
        const engine::NearestNode node = pathfinder->GetNearest(engine::Vector3(x, 0.0f, z));
        return node.found() && node.graph->node(node.node).walkable;
    }
    // The frames come first so that the changed colliders and the updates they ask for are in
    // place; the flush then works the queue off without waiting for the pathfinder's own turn.
    void Apply() {
        Frames(2);
        pathfinder->FlushGraphUpdates();
    }

    engine::Pathfinder* pathfinder = nullptr;

private:
    std::vector<engine::SceneObject*> objects_;
};

TEST_F(NavigationUpdatersTest, AClearedSolidObjectFreesItsGroundALittleLater) {
    // The rock is on layer 8, and `obstacleMask` 256 is 1 << 8, so the scan took its box for an
    // obstacle.
    ASSERT_FALSE(Walkable(2.5f, 2.5f));
    Object("Rock")->SetActive(false);
    // The request is queued while the object is being switched off, without a frame in between.
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), 1);
    // A flush does not override a delay: the update is not due yet, so the rock's ground stays
    // blocked.
    pathfinder->FlushGraphUpdates();
    EXPECT_FALSE(Walkable(2.5f, 2.5f)) << "not before its delay";
    // Ten frames of 0.02 s give 0.2 s, which is longer than the delay.
    Frames(10, 0.02);
    pathfinder->FlushGraphUpdates();
    EXPECT_TRUE(Walkable(2.5f, 2.5f));
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), 0);

    // A trigger volume never held the ground, so clearing it asks for nothing.
    Object("Crate Trigger")->SetActive(false);
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), 0);
}

TEST_F(NavigationUpdatersTest, AColliderThatComesAndGoesUpdatesItsGroundEachTime) {
    // The gate is inactive in the scene, so the set-up scan left its ground free.
    ASSERT_TRUE(Walkable(-4.5f, -4.5f));
    Object("Gate")->SetActive(true);
    Apply();
    EXPECT_FALSE(Walkable(-4.5f, -4.5f));
    // Switching the collider off must queue an update as well; otherwise the cells blocked a
    // moment ago would stay blocked.
    Object("Gate")->SetActive(false);
    Apply();
    EXPECT_TRUE(Walkable(-4.5f, -4.5f));
}

TEST_F(NavigationUpdatersTest, AnUpdaterReadsTheGroundInItsBoxAroundItself) {
    // These rocks have a collider but no component that reports to the pathfinder, so the grid
    // does not learn of them by itself.
    for (const engine::Vector3& at : {engine::Vector3(6.5f, 0.0f, 6.5f), engine::Vector3(-6.5f, 0.0f, 6.5f)}) {
        engine::SceneObject* rock = engine::SceneObject::Create("Dropped Rock");
        // Layer 8 is what the grid's `obstacleMask` selects; on another layer the rock would not
        // block anything.
        rock->SetLayer(8);
        rock->transform().SetPosition(at);
        rock->AddComponent<engine::BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    }
    Frames(2);
    // The box is placed relative to the updater: centre (0, 1, 0) with extents of 1 puts it around
    // (6.5, 1, 6.5). The other rock is 13 units away in x, so its ground must still read as
    // walkable.
    Object("Near Updater")->SetActive(true);
    Apply();
    EXPECT_FALSE(Walkable(6.5f, 6.5f));
    EXPECT_TRUE(Walkable(-6.5f, 6.5f)) << "no box reached it yet";
    Object("Far Updater")->SetActive(true);
    Apply();
    // The second rock has stood here since the start of the test; only the update over its own
    // area makes the grid notice it.
    EXPECT_FALSE(Walkable(-6.5f, 6.5f));
}

}  // namespace
}  // namespace vexa::test
