#include "engine/nav/PhysicsNavScanWorld.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nav/GridGraph.h"
#include "tests/engine/nav/GridText.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using vexa::test::MakeBox;

constexpr int kGroundLayer = 0;
constexpr int kObstacleLayer = 8;

class PhysicsNavScanWorldTest : public vexa::test::EngineFixture {};

using vexa::test::Walkable;

// A scan over real colliders: ground where there is a floor, none over a gap, blocked under a wall, and a trigger
// that blocks nothing.
TEST_F(PhysicsNavScanWorldTest, AScanReadsTheFloorAndTheWallsOfTheWorld) {
    MakeBox("Floor", Vector3(1.0f, -0.5f, 1.0f), Vector3(4.0f, 1.0f, 3.0f), kGroundLayer);  // x -1..3, z -0.5..2.5
    MakeBox("Wall", Vector3(1.0f, 1.0f, 1.0f), Vector3(0.8f, 2.0f, 0.8f), kObstacleLayer);
    MakeBox("Zone", Vector3(0.0f, 1.0f, 0.0f), Vector3(0.8f, 2.0f, 0.8f), kObstacleLayer, /*trigger=*/true);
    auto settings = vexa::test::UnitGrid(5, 3);  // x 0..4: the last column has no floor under it
    settings.groundMask = {1 << kGroundLayer};
    settings.obstacleMask = {1 << kObstacleLayer};
    settings.minHeight = -2.0f;
    settings.maxHeight = 2.0f;
    engine::GridGraph graph(settings);
    const engine::PhysicsNavScanWorld world;
    graph.Scan(&world);
    EXPECT_EQ(Walkable(graph), "....#/.#..#/....#/");
    EXPECT_NEAR(graph.node(graph.IndexOf(0, 0)).position.y, 0.0f, 1e-3f);
}

}  // namespace
