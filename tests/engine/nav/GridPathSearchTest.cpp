/*
 * Checks that GridPathSearch returns a cheapest legal path, stops at its node limit and is not
 * affected by earlier searches. Hand-drawn grids have known costs; random grids are checked
 * against ReferenceCost, a plain Dijkstra with the same moves. A path is judged in two ways:
 * ExpectWalkableSteps checks that its steps are legal, and CostOf adds up their cost, which is
 * compared with the expected one. Costs are integers, so they can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/GridPathSearch.h"
#include "tests/engine/nav/GridText.h"

namespace {

using engine::GridPathSearch;
using engine::NavPath;
using engine::PathStatus;
using vexa::test::ParseGrid;

struct SearchCase {
    const char* name;
    std::vector<std::string> rows;
    bool found;
    int cost;  // tenths of a node: 10 a straight step, 14 a diagonal
    int maxExpanded = 100000;
};

// Every step moves to one of the 8 neighbours, onto a free node, and a diagonal has both side cells free.
void ExpectWalkableSteps(const engine::GridGraph& graph, const std::vector<int>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(graph.node(nodes[i]).walkable) << "step " << i;
        if (i == 0) continue;
        const int x0 = graph.XOf(nodes[i - 1]), z0 = graph.ZOf(nodes[i - 1]);
        const int x1 = graph.XOf(nodes[i]), z1 = graph.ZOf(nodes[i]);
        // A failed ASSERT leaves only this helper, not the calling test, and gtest allows it here
        // because the function returns void. It comes first so that the corner check below looks
        // at real neighbours.
        ASSERT_LE(std::abs(x1 - x0), 1) << "step " << i;
        ASSERT_LE(std::abs(z1 - z0), 1) << "step " << i;
        ASSERT_NE(nodes[i], nodes[i - 1]);
        if (x1 != x0 && z1 != z0) {
            // For a step from (0, 0) to (1, 1) the side cells are (1, 0) and (0, 1); both must be
            // free.
            EXPECT_TRUE(graph.node(graph.IndexOf(x1, z0)).walkable) << "cut corner at step " << i;
            EXPECT_TRUE(graph.node(graph.IndexOf(x0, z1)).walkable) << "cut corner at step " << i;
        }
    }
}

int CostOf(const engine::GridGraph& graph, const std::vector<int>& nodes) {
    int cost = 0;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const bool diagonal =
            graph.XOf(nodes[i]) != graph.XOf(nodes[i - 1]) && graph.ZOf(nodes[i]) != graph.ZOf(nodes[i - 1]);
        cost += diagonal ? GridPathSearch::kDiagonalCost : GridPathSearch::kStraightCost;
    }
    return cost;
}

class GridPathSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(GridPathSearchTest, FindsTheCheapestWalkablePathOrFails) {
    const SearchCase& c = GetParam();
    auto grid = ParseGrid(c.rows);
    GridPathSearch search;
    NavPath path;
    search.Search(grid.graph, grid.start, grid.goal, c.maxExpanded, path);
    ASSERT_EQ(path.status == PathStatus::Complete, c.found);
    EXPECT_LE(path.expandedNodes, c.maxExpanded);
    if (!c.found) {
        EXPECT_TRUE(path.nodes.empty());
        return;
    }
    ASSERT_FALSE(path.nodes.empty());
    EXPECT_EQ(path.nodes.front(), grid.start);
    EXPECT_EQ(path.nodes.back(), grid.goal);
    ExpectWalkableSteps(grid.graph, path.nodes);
    EXPECT_EQ(CostOf(grid.graph, path.nodes), c.cost);
    EXPECT_EQ(search.lastCost(), c.cost);
}

// The detour costs 78. From (0, 0) a diagonal and two straight steps reach (1, 3), 34 in all.
// Passing under the wall to (3, 3) takes two straight steps, 20, because a diagonal there would
// cut the corner of (2, 2). A diagonal and a straight step then reach (5, 2), 24. In the last row
// the limit alone causes the failure: a way exists, but 1 expanded node is not enough to find it.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridPathSearchTest,
    ::testing::Values(SearchCase{"Straight", {"S....G"}, true, 50}, SearchCase{"StartIsGoal", {"..", ".S"}, true, 0},
                      SearchCase{"Diagonal", {"S...", "....", "....", "...G"}, true, 42},
                      SearchCase{"DetourAroundAWall",
                                 {"S.#...",  //
                                  "..#...",  //
                                  "..#..G",  //
                                  "......"},
                                 true,
                                 34 + 20 + 24},  // through the gap under the wall, straight past its foot
                      SearchCase{"NoCornerCutting",
                                 {"S#",  //
                                  ".G"},
                                 true,
                                 20},
                      SearchCase{"NoSqueezingBetweenDiagonalBlocks",
                                 {"S#.",  //
                                  "#..",  //
                                  "..G"},
                                 false,
                                 0},
                      SearchCase{"Unreachable",
                                 {"S..#..",  //
                                  "...#..",  //
                                  "...#.G"},
                                 false,
                                 0},
                      SearchCase{"GoalBlocked", {"S..", "..g"}, false, 0},
                      SearchCase{"CappedBeforeAHopelessSearchEnds",
                                 {"S.........",  //
                                  "..........",  //
                                  "..........",  //
                                  "..........",  //
                                  ".......###",  //
                                  ".......#G#",  //
                                  ".......###"},
                                 false,
                                 0,
                                 12},
                      SearchCase{"CappedEvenWhenAWayExists", {"S.#.G", "..#..", "....."}, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridPathSearchCapTest, AHopelessSearchStopsAtTheCap) {
    auto grid = ParseGrid({"S.........", "....#.....", "........##", "........#G"});
    GridPathSearch search;
    NavPath path;
    // Uncapped, it runs out of places to look and fails.
    search.Search(grid.graph, grid.start, grid.goal, 100000, path);
    EXPECT_EQ(path.status, PathStatus::Failed);
    const int everything = path.expandedNodes;
    // The first search counts the nodes that a full failure takes. Searching again with one less
    // must stop exactly there, which shows that the limit is used up but not passed. At least 3
    // are required so that the smaller limit still leaves some searching to do.
    ASSERT_GE(everything, 3);
    search.Search(grid.graph, grid.start, grid.goal, everything - 1, path);
    EXPECT_EQ(path.status, PathStatus::Failed);
    EXPECT_EQ(path.expandedNodes, everything - 1);
}

// Among equal-cost paths the search always picks the same one, whatever it searched before.
TEST(GridPathSearchTiesTest, EqualCostPathsResolveTheSameWayEveryTime) {
    const std::vector<std::string> rows = {"S.....",  //
                                           "......",  //
                                           ".....G"};
    auto grid = ParseGrid(rows);
    GridPathSearch fresh;
    NavPath first;
    fresh.Search(grid.graph, grid.start, grid.goal, 1000, first);
    ASSERT_EQ(first.status, PathStatus::Complete);
    // Among equal totals the node reached last goes first, the deeper one: the diagonals come first, then straight
    // along x.
    const std::vector<int> expected = {grid.graph.IndexOf(0, 0), grid.graph.IndexOf(1, 1), grid.graph.IndexOf(2, 2),
                                       grid.graph.IndexOf(3, 2), grid.graph.IndexOf(4, 2), grid.graph.IndexOf(5, 2)};
    // Two diagonals and three straight steps: 2 * 14 + 3 * 10 = 58. Taking them in another order
    // costs the same, so the nodes themselves are compared as well.
    EXPECT_EQ(CostOf(grid.graph, first.nodes), 58);
    EXPECT_EQ(first.nodes, expected);

    // The reused object first works on a grid of another width and then on the same grid twice;
    // leftovers from either must not change how a tie is resolved.
    GridPathSearch reused;
    NavPath other;
    auto detour = ParseGrid({"S.#..", "..#.G", "....."});
    reused.Search(detour.graph, detour.start, detour.goal, 1000, other);
    reused.Search(grid.graph, grid.start, grid.goal, 1000, other);
    EXPECT_EQ(other.nodes, first.nodes);
    reused.Search(grid.graph, grid.start, grid.goal, 1000, other);
    EXPECT_EQ(other.nodes, first.nodes);
}

// Plain Dijkstra over the same moves, as the reference for the cheapest cost.
int ReferenceCost(const engine::GridGraph& graph, int start, int goal) {
    // -1 marks a node that is not settled yet. A node may be queued several times with different
    // costs; costs only grow along a path, so its first pop is the cheapest and later ones are
    // skipped below.
    std::vector<int> cost(static_cast<size_t>(graph.nodeCount()), -1);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The start is not checked for being walkable; the callers ask only from free nodes.
    open.push({0, start});
    const auto free = [&](int x, int z) {
        return x >= 0 && z >= 0 && x < graph.width() && z < graph.depth() && graph.node(graph.IndexOf(x, z)).walkable;
    };
    while (!open.empty()) {
        // The entry is copied before pop() removes the one that top() refers to.
        const auto [c, n] = open.top();
        open.pop();
        if (cost[static_cast<size_t>(n)] >= 0) continue;
        cost[static_cast<size_t>(n)] = c;
        if (n == goal) return c;
        const int x = graph.XOf(n), z = graph.ZOf(n);
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !free(x + dx, z + dz)) continue;
                if (dx != 0 && dz != 0 && (!free(x + dx, z) || !free(x, z + dz))) continue;
                // 10 and 14 are written out here, so the reference does not follow a change to the
                // search's own constants.
                open.push({c + (dx != 0 && dz != 0 ? 14 : 10), graph.IndexOf(x + dx, z + dz)});
            }
        }
    }
    return -1;
}

// Asks random requests of the graphs in turn, through one search object, and checks each answer against the plain
// reference; returns how many requests found a path.
int ExpectCheapestAnswers(const std::vector<const engine::GridGraph*>& graphs, std::mt19937& random, int requests) {
    GridPathSearch search;
    NavPath path;
    int found = 0;
    for (int request = 0; request < requests; ++request) {
        const engine::GridGraph& graph = *graphs[static_cast<size_t>(request) % graphs.size()];
        const int a = static_cast<int>(random() % static_cast<unsigned>(graph.nodeCount()));
        const int b = static_cast<int>(random() % static_cast<unsigned>(graph.nodeCount()));
        // Requests with a blocked end are skipped but still counted, so `found` can be well below
        // `requests`. The callers demand a minimum, which keeps a test from passing with hardly a
        // path compared.
        if (!graph.node(a).walkable || !graph.node(b).walkable) continue;
        search.Search(graph, a, b, 100000, path);
        const int expected = ReferenceCost(graph, a, b);
        EXPECT_EQ(path.status == PathStatus::Complete, expected >= 0) << "request " << request;
        if (expected < 0 || path.status != PathStatus::Complete) continue;
        ++found;
        EXPECT_EQ(search.lastCost(), expected) << "request " << request;
        EXPECT_EQ(CostOf(graph, path.nodes), expected) << "request " << request;
        ExpectWalkableSteps(graph, path.nodes);
    }
    return found;
}

TEST(GridPathSearchCheapestTest, MatchesAPlainDijkstraOnAClutteredGrid) {
    engine::GridGraph graph(vexa::test::UnitGrid(40, 30));
    std::mt19937 random(3);
    // Remainders 0 to 27 block a node, so about 28 in 100 are closed. The same generator then
    // picks the requests.
    for (int i = 0; i < graph.nodeCount(); ++i)
        graph.SetNode(i, random() % 100 >= 28, 0.0f);
    EXPECT_GT(ExpectCheapestAnswers({&graph}, random, 60), 10);
}

// The search reads straight runs the graph keeps between changes: a wall put up or taken down between two searches
// must be seen by the next one.
TEST(GridPathSearchCheapestTest, SeesTheGraphChangeBetweenSearches) {
    auto grid = ParseGrid({"S.........",  //
                           "..........",  //
                           "..........",  //
                           ".........G"});
    GridPathSearch search;
    NavPath path;
    search.Search(grid.graph, grid.start, grid.goal, 100000, path);
    ASSERT_EQ(path.status, PathStatus::Complete);
    EXPECT_EQ(search.lastCost(), ReferenceCost(grid.graph, grid.start, grid.goal));
    // A wall across x = 5 but for its top cell, then closed, then opened lower down.
    for (int z = 1; z < 4; ++z)
        grid.graph.SetNode(grid.graph.IndexOf(5, z), false, 0.0f);
    // A z of -1 changes nothing, so the first search meets the wall with only (5, 0) open.
    // Blocking z = 0 closes x = 5 from top to bottom and the search must fail; opening z = 2 gives
    // a way through again.
    const std::vector<std::pair<int, bool>> changes = {{-1, false}, {0, false}, {2, true}};
    for (const auto& [z, walkable] : changes) {
        if (z >= 0) grid.graph.SetNode(grid.graph.IndexOf(5, z), walkable, 0.0f);
        search.Search(grid.graph, grid.start, grid.goal, 100000, path);
        const int expected = ReferenceCost(grid.graph, grid.start, grid.goal);
        ASSERT_EQ(path.status == PathStatus::Complete, expected >= 0) << "after the change at z = " << z;
        if (expected < 0) continue;
        EXPECT_EQ(search.lastCost(), expected) << "after the change at z = " << z;
        ExpectWalkableSteps(grid.graph, path.nodes);
    }
}

// One search object serves graphs of different sizes in turn (the game's and a building's, say): what it kept of the
// last graph's nodes must never leak into the next search.
TEST(GridPathSearchCheapestTest, OneSearchServesGraphsOfDifferentSizesInTurn) {
    std::mt19937 random(11);
    std::vector<engine::GridGraph> graphs;
    graphs.reserve(4);
    // The first and third graphs are equal in size but get different random nodes, so size alone
    // does not tell them apart. The fourth has fewer nodes than they do, 480 against 600, but more
    // rows.
    for (const auto& [w, d] : std::vector<std::pair<int, int>>{{30, 20}, {8, 6}, {30, 20}, {12, 40}}) {
        graphs.emplace_back(vexa::test::UnitGrid(w, d));
        for (int i = 0; i < graphs.back().nodeCount(); ++i)
            graphs.back().SetNode(i, random() % 100 >= 25, 0.0f);
    }
    // These pointers lead into `graphs`, so nothing may be added to it from here on.
    std::vector<const engine::GridGraph*> turns;
    for (const auto& graph : graphs)
        turns.push_back(&graph);
    // 80 requests over four graphs are 20 each, so more than 20 paths means that at least two
    // graphs gave some.
    EXPECT_GT(ExpectCheapestAnswers(turns, random, 80), 20);
}

}  // namespace
