// A* over one grid graph: 8-neighbour moves that never cut a blocked corner, a cap on expanded nodes, and ties broken
// by a fixed order so the same request always gives the same path. Its buffers are kept between searches.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/nav/NavTypes.h"

namespace engine {

class GridGraph;

class GridPathSearch {
public:
    static constexpr int kStraightCost = 10;
    static constexpr int kDiagonalCost = 14;

    // Fills `path.nodes` (start first) and its status; a failure (no way through, an unwalkable end, or the cap
    // reached first) leaves the nodes empty. `path.expandedNodes` tells how far it got.
    void Search(const GridGraph& graph, int start, int goal, int maxExpanded, NavPath& path);

    // The cost of the last complete search, in tenths of a node size (diagonals cost 14).
    int lastCost() const { return lastCost_; }

private:
    // Open nodes in buckets by f. With this consistent heuristic f never falls, and a step raises it by at most
    // twice the dearest move, so a ring of 32 buckets holds every open f; a bucket is last in, first out, which
    // among equal f takes the node just reached, the deeper one.
    static constexpr int kBuckets = 32;
    void Prepare(int nodeCount);

    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> seen_;    // the search stamp when the node was first reached
    std::vector<std::uint32_t> closed_;  // the search stamp when the node was expanded
    std::array<std::vector<int>, kBuckets> open_;
    std::uint32_t stamp_ = 0;
    int lastCost_ = 0;
};

}  // namespace engine
