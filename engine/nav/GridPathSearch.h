// A* over one grid graph: 8-neighbour moves that never cut a blocked corner, a cap on expanded nodes, and ties broken
// by a fixed order so the same request always gives the same path. Its buffers are kept between searches.
#pragma once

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
    struct Open {
        int f;
        int h;
        int node;
    };
    static bool After(const Open& a, const Open& b);
    void Prepare(int nodeCount);

    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> seen_;    // the search stamp when the node was first reached
    std::vector<std::uint32_t> closed_;  // the search stamp when the node was expanded
    std::vector<Open> open_;
    std::uint32_t stamp_ = 0;
    int lastCost_ = 0;
};

}  // namespace engine
