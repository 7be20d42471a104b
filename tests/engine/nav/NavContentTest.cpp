/*
 * Loads a scene from inline JSON and checks that the authored values reach the live Pathfinder,
 * its graph and the agent's components. A fake world is installed before the load so that the
 * later Scan has ground to read. The graph is found through the active Pathfinder, the agent
 * through the scene's root objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/LocalAvoidance.h"
#include "engine/nav/PathFollower.h"
#include "engine/nav/Pathfinder.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/support/ContentFixture.h"

namespace {

class NavContentTest : public vexa::test::ContentFixture {};

TEST_F(NavContentTest, ASceneAuthorsItsGraphsAndAgents) {
    auto world = std::make_shared<vexa::test::FakeNavWorld>();
    // Ground with its top at y = 0 on layer 0, which groundMask 1 (bit 0) selects. It reaches well
    // past the 4 x 3 graph, so node 0 must scan as walkable.
    world->AddBox({-10, -1, -10}, {10, 0, 10}, 0);
    engine::Pathfinder::SetScanWorld(world);
    auto op = LoadScene("Raid", R"({"objects": [
        {"id": 1, "name": "Navigation", "components": [{"type": "Pathfinder", "fields": {
            "maxNodesPerSearch": 500,
            "graphs": [{"name": "Raid", "center": {"x": 2, "y": 0, "z": 3}, "nodeSize": 0.5, "width": 8, "depth": 6,
                        "groundMask": 1, "obstacleMask": 256, "collisionHeight": 1.5}]}}]},
        {"id": 2, "name": "Agent", "components": [
            {"type": "PathFollower", "fields": {"maxSpeed": 3.5, "endReachedDistance": 0.25, "canMove": false}},
            {"type": "LocalAvoidance", "enabled": false}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    ASSERT_NE(pathfinder, nullptr);
    EXPECT_EQ(pathfinder->maxNodesPerSearch(), 500);
    engine::GridGraph* graph = pathfinder->GetGraphByName("Raid");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->width(), 8);
    EXPECT_EQ(graph->depth(), 6);
    EXPECT_EQ(graph->settings().obstacleMask.value, 256);
    EXPECT_EQ(graph->settings().collisionHeight, 1.5f);
    // Nodes 0.5 apart around the centre: the first at 2 - 3.5 * 0.5, 3 - 2.5 * 0.5.
    EXPECT_EQ(graph->node(0).position, engine::Vector3(0.25f, 0, 1.75f));
    pathfinder->Scan();
    EXPECT_TRUE(graph->node(0).walkable);

    // The agent is taken by position: index 1 relies on the root objects keeping the order of the
    // JSON, where Navigation comes first.
    engine::SceneObject* agent = op->scene()->GetRootObjects()[1];
    auto* follower = agent->GetComponent<engine::PathFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->maxSpeed(), 3.5f);
    EXPECT_EQ(follower->endReachedDistance(), 0.25f);
    EXPECT_FALSE(follower->canMove());
    EXPECT_FALSE(agent->GetComponent<engine::LocalAvoidance>()->enabled());
}

}  // namespace
