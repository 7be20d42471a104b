/*
 * Checks how GridGraph decides which nodes are walkable and how it answers questions about them.
 * The first half fills a FakeNavWorld with boxes, scans or updates the graph from it and compares
 * the result with rows of '.' and '#', one row per z; nearest-node queries run on grids parsed
 * from such rows. The second half edits walkability at random and compares the graph's run table
 * with that of a fresh graph holding the same nodes, since a table kept between edits must end up
 * equal to a new one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/GridGraph.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"

namespace {

using engine::Bounds;
using engine::GridGraph;
using engine::Vector3;
using vexa::test::FakeNavWorld;
using vexa::test::ParseGrid;
using vexa::test::UnitGrid;

// Layers are bit numbers, and a mask holds 1 << layer. Layer 9 is in neither mask, so boxes on it
// do not count in the scan.
constexpr int kGroundLayer = 0;
constexpr int kObstacleLayer = 8;
constexpr int kOtherLayer = 9;

// A 4 x 3 graph over nodes at x 0..3, z 0..2, grounded on layer 0 and blocked by layer 8.
engine::GridGraphSettings Settings() {
    auto s = UnitGrid(4, 3);
    s.groundMask = {1 << kGroundLayer};
    s.obstacleMask = {1 << kObstacleLayer};
    // Ground tops at -3 and 3 in the cases below fall outside this range, one on each side.
    s.minHeight = -2.0f;
    s.maxHeight = 2.0f;
    return s;
}

using vexa::test::Walkable;

struct ScanCase {
    const char* name;
    void (*build)(FakeNavWorld&);
    std::string walkable;  // rows z = 0, 1, 2 separated by '/'
};

class GridGraphScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(GridGraphScanTest, ANodeIsWalkableWithGroundUnderItAndNoObstacleInItsCell) {
    FakeNavWorld world;
    GetParam().build(world);
    GridGraph graph(Settings());
    graph.Scan(&world);
    EXPECT_EQ(Walkable(graph), GetParam().walkable);
}

INSTANTIATE_TEST_SUITE_P(Worlds, GridGraphScanTest,
                         ::testing::Values(ScanCase{"FlatGround",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -1, -1}, {4, 0, 3}, kGroundLayer);
                                                    },
                                                    "..../..../..../"},
                                           ScanCase{"NoWorldGround", [](FakeNavWorld&) {}, "####/####/####/"},
                                           ScanCase{"AGapInTheGround",
                                                    [](FakeNavWorld& w) {
                                                        // The two slabs leave x from 0.5 to 1.5 open. Nodes
                                                        // 0, 2 and 3 have ground under them and node 1 has
                                                        // none, so column 1 is blocked in all three rows.
                                                        w.AddBox({-1, -1, -1}, {0.5f, 0, 3}, kGroundLayer);
                                                        w.AddBox({1.5f, -1, -1}, {4, 0, 3}, kGroundLayer);
                                                    },
                                                    ".#../.#../.#../"},
                                           ScanCase{"GroundOnAnotherLayer",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -1, -1}, {4, 0, 3}, kOtherLayer);
                                                    },
                                                    "####/####/####/"},
                                           ScanCase{"AnObstacleBlocksTheCellsItOverlaps",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -1, -1}, {4, 0, 3}, kGroundLayer);
                                                        // The cell of node 2 runs from 1.5 to 2.5, so this
                                                        // box, 1.6 to 2.4 in x, stays within column 2. In z
                                                        // it runs from 0.6 to 2.4 and reaches the cells of
                                                        // rows 1 and 2, but not that of row 0, which ends at
                                                        // 0.5.
                                                        w.AddBox({1.6f, 0, 0.6f}, {2.4f, 1, 2.4f}, kObstacleLayer);
                                                    },
                                                    "..../..#./..#./"},
                                           ScanCase{"AnObstacleOnAnotherLayerDoesNot",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -1, -1}, {4, 0, 3}, kGroundLayer);
                                                        w.AddBox({1.6f, 0, 0.6f}, {2.4f, 1, 2.4f}, kOtherLayer);
                                                    },
                                                    "..../..../..../"},
                                           ScanCase{"AnObstacleHighAboveTheHeadDoesNot",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -1, -1}, {4, 0, 3}, kGroundLayer);
                                                        w.AddBox({-1, 2.5f, -1}, {4, 3, 3}, kObstacleLayer);
                                                    },
                                                    "..../..../..../"},
                                           ScanCase{"GroundBelowTheHeightRange",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, -4, -1}, {4, -3, 3}, kGroundLayer);
                                                    },
                                                    "####/####/####/"},
                                           ScanCase{"GroundAboveTheHeightRange",
                                                    [](FakeNavWorld& w) {
                                                        w.AddBox({-1, 2.5f, -1}, {4, 3, 3}, kGroundLayer);
                                                    },
                                                    "####/####/####/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridGraphTest, NodesStandOnTheGroundTheyFound) {
    FakeNavWorld world;
    world.AddBox({-1, -1, -1}, {1.5f, 0, 3}, kGroundLayer);
    world.AddBox({1.5f, -1, -1}, {4, 0.75f, 3}, kGroundLayer);
    GridGraph graph(Settings());
    graph.Scan(&world);
    EXPECT_EQ(graph.node(graph.IndexOf(1, 1)).position, Vector3(1, 0, 1));
    EXPECT_EQ(graph.node(graph.IndexOf(3, 2)).position, Vector3(3, 0.75f, 2));
}

TEST(GridGraphTest, AnUpdateRereadsOnlyTheCellsUnderItsBounds) {
    FakeNavWorld world;
    world.AddBox({-1, -1, -1}, {4, 0, 3}, kGroundLayer);
    GridGraph graph(Settings());
    graph.Scan(&world);
    const auto scanned = graph.version();
    world.AddBox({0.6f, 0, 0.6f}, {1.4f, 1, 1.4f}, kObstacleLayer);  // cell (1, 1)
    world.AddBox({2.6f, 0, 1.6f}, {3.4f, 1, 2.4f}, kObstacleLayer);  // cell (3, 2), outside the update
    // Bounds are a centre and half sizes: x and z run from 0.6 to 1.4 here, inside cell (1, 1).
    // The box at (3, 2) is in the world by now but stays unseen, because its cell is not read
    // again.
    graph.UpdateArea({{1, 0, 1}, {0.4f, 1, 0.4f}}, &world);
    EXPECT_EQ(Walkable(graph), "..../.#../..../");
    EXPECT_GT(graph.version(), scanned);

    // Removing the obstacle and updating again frees the cell.
    world.boxes.erase(world.boxes.begin() + 1);
    // Bounds of zero size still update the cell their centre lies in. Cell (3, 2) is free in the
    // result although its obstacle is still in the world.
    graph.UpdateArea({{1, 0, 1}, {0, 0, 0}}, &world);
    EXPECT_EQ(Walkable(graph), "..../..../..../");
}

TEST(GridGraphTest, BoundsTouchingACellEdgeLeaveTheNeighbourAlone) {
    GridGraph graph(Settings());
    for (int i = 0; i < graph.nodeCount(); ++i)
        graph.SetNode(i, true, 0);
    // x from 0.5 to 1.5 covers exactly the cell of x = 1.
    graph.SetUnwalkable({{1, 0, 0}, {0.5f, 5, 0.2f}});
    EXPECT_EQ(Walkable(graph), ".#../..../..../");
    graph.SetUnwalkable({{50, 0, 50}, {1, 1, 1}});  // off the grid
    EXPECT_EQ(Walkable(graph), ".#../..../..../");
    graph.SetUnwalkable({{0, 0, 0}, {100, 1, 100}});
    EXPECT_EQ(Walkable(graph), "####/####/####/");
}

struct NearestCase {
    const char* name;
    Vector3 point;
    Vector3 node;
    Vector3 closest;
};

class GridGraphNearestWalkableTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(GridGraphNearestWalkableTest, GivesTheClosestWalkableNodeAndThePointOnIt) {
    auto grid = ParseGrid({"....#",  //
                           "..###",  //
                           "..###",  //
                           "....."});
    // Only node (0, 0) is raised. The rows expect closestPoint to take its height from the node
    // found, not from the point asked about: asking at y = 3 over node (1, 1) gives y = 0.
    grid.graph.SetNode(grid.graph.IndexOf(0, 0), true, 0.5f);
    const auto& c = GetParam();
    const auto n = grid.graph.GetNearestWalkable(c.point);
    ASSERT_TRUE(n.found());
    EXPECT_TRUE(grid.graph.node(n.node).walkable);
    EXPECT_EQ(n.position, c.node);
    EXPECT_EQ(n.closestPoint, c.closest);
    EXPECT_EQ(n.graph, &grid.graph);
}

// closestPoint is the asked point clamped to the found node's cell. For (3.9, 0.9) the cell of
// node (3, 0) spans x 2.5 to 3.5 and z -0.5 to 0.5, giving (3.5, 0.5). In the tie row, (2.5, 1.5)
// is 1 away from the cells of nodes (2, 0) and (3, 0), among others, and (2, 0) has to win.
INSTANTIATE_TEST_SUITE_P(
    Points, GridGraphNearestWalkableTest,
    ::testing::Values(NearestCase{"OnAWalkableNode", {1.2f, 3, 0.9f}, {1, 0, 1}, {1.2f, 0, 0.9f}},
                      NearestCase{"AtTheNodeHeight", {0.1f, 0, -0.2f}, {0, 0.5f, 0}, {0.1f, 0.5f, -0.2f}},
                      NearestCase{"InsideABlock", {3.9f, 0, 0.9f}, {3, 0, 0}, {3.5f, 0, 0.5f}},
                      NearestCase{"DeepInsideABlockNearTheBottom", {3.6f, 0, 2.2f}, {4, 0, 3}, {3.6f, 0, 2.5f}},
                      NearestCase{"OffTheGrid", {-5, 0, 1.2f}, {0, 0, 1}, {-0.5f, 0, 1.2f}},
                      NearestCase{"TiesGoToTheLowerIndex", {2.5f, 0, 1.5f}, {2, 0, 0}, {2.5f, 0, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridGraphTest, NearestNodeIgnoresWalkabilityAndNoWalkableNodeFindsNothing) {
    auto grid = ParseGrid({"##", "##"});
    const auto nearest = grid.graph.GetNearest({1.2f, 0, 0.1f});
    ASSERT_TRUE(nearest.found());
    EXPECT_EQ(nearest.position, Vector3(1, 0, 0));
    EXPECT_FALSE(grid.graph.GetNearestWalkable({1, 0, 1}).found());
}

}  // namespace

namespace run_table {

// A fresh graph with the same walkability builds its table in one sweep: the reference for an updated one.
std::vector<std::int32_t> RebuiltRuns(const GridGraph& graph) {
    GridGraph fresh(graph.settings());
    for (int i = 0; i < graph.nodeCount(); ++i)
        fresh.SetNode(i, graph.node(i).walkable, 0.0f);
    return fresh.Runs();
}

struct EditCase {
    const char* name;
    int width, depth;
    int edits;   // edits between two searches
    int radius;  // half the side of each edited square (0: one node)
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class GridGraphRunTableTest : public testing::TestWithParam<EditCase> {};

TEST_P(GridGraphRunTableTest, AnUpdatedTableMatchesOneBuiltFromScratch) {
    const EditCase& c = GetParam();
    GridGraph graph(UnitGrid(c.width, c.depth));
    // The seed comes from the case, so a failure repeats on the next run. The case with 24
    // columns, 1 edit and radius 0 uses 24 * 131 + 7 = 3151.
    std::mt19937 random(static_cast<unsigned>(c.width * 131 + c.edits * 7 + c.radius));
    std::bernoulli_distribution open(0.75);
    for (int i = 0; i < graph.nodeCount(); ++i)
        graph.SetNode(i, open(random), 0.0f);
    // Asking for the table here builds it before the edits begin, so the rounds below test
    // updating rather than first building. The edits pile up over the 40 rounds, so an entry left
    // stale in one round can still show up in a later one.
    ASSERT_EQ(graph.Runs(), RebuiltRuns(graph));
    std::uniform_int_distribution<int> x(0, c.width - 1), z(0, c.depth - 1);
    for (int round = 0; round < 40; ++round) {
        for (int e = 0; e < c.edits; ++e) {
            const int cx = x(random), cz = z(random);
            const bool walkable = open(random);
            // One walkable value covers the whole square of 2 * radius + 1 cells a side, cut off
            // at the grid's edges. Squares of one burst may overlap, and then the later edit wins.
            for (int dz = -c.radius; dz <= c.radius; ++dz) {
                for (int dx = -c.radius; dx <= c.radius; ++dx) {
                    const int nx = cx + dx, nz = cz + dz;
                    if (nx >= 0 && nx < c.width && nz >= 0 && nz < c.depth)
                        graph.SetNode(graph.IndexOf(nx, nz), walkable, 0.0f);
                }
            }
        }
        ASSERT_EQ(graph.Runs(), RebuiltRuns(graph)) << "after round " << round;
    }
}

// The burst makes 30 edits of up to 25 nodes on a grid of 144 before the table is read again. The
// thin grid has a single column, where no node has a neighbour in x.
INSTANTIATE_TEST_SUITE_P(Edits, GridGraphRunTableTest,
                         testing::Values(EditCase{"OneNodeAtATime", 24, 17, 1, 0},
                                         EditCase{"ASmallSquare", 30, 30, 1, 1}, EditCase{"TwoFarApart", 40, 25, 2, 0},
                                         EditCase{"ABurstOverMostOfTheGrid", 12, 12, 30, 2},
                                         EditCase{"AThinGrid", 1, 40, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridGraphRunTableTest, AnAreaUpdateRefreshesTheTableTheSearchReads) {
    GridGraph graph(UnitGrid(20, 20));
    for (int i = 0; i < graph.nodeCount(); ++i)
        graph.SetNode(i, true, 0.0f);
    (void)graph.Runs();
    // The bounds reach from -1.2 to 1.2 in x and from -3.2 to 3.2 in z, so they block columns 0
    // and 1 in rows 0 to 3. Runs() was called first, so a table already exists that the change has
    // to reach.
    graph.SetUnwalkable(Bounds{Vector3(0.0f, 0.0f, 0.0f), Vector3(1.2f, 1.0f, 3.2f)});
    EXPECT_EQ(graph.Runs(), RebuiltRuns(graph));
}

}  // namespace run_table
