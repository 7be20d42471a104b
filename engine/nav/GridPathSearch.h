// A* over one grid graph with jump points (straight runs and diagonals skipped to where a turn can pay off), for
// 8-neighbour moves that never cut a blocked corner; a cap on expanded jump points, and ties broken by a fixed order,
// so the same request always gives the same cheapest path. Its buffers are kept between searches.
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

    // Fills `path.nodes` (start first, every cell on the way) and its status; a failure (no way through, an
    // unwalkable end, or the cap of expanded jump points reached first) leaves the nodes empty.
    // `path.expandedNodes` counts the jump points expanded.
    void Search(const GridGraph& graph, int start, int goal, int maxExpanded, NavPath& path);

    // The cost of the last complete search, in tenths of a node size (diagonals cost 14).
    int lastCost() const { return lastCost_; }

private:
    // An open entry packed in one word so the heap compares and moves it cheaply: f, then h, then the node on the
    // padded grid (whose order matches the graph's), highest bits first.
    using Open = std::uint64_t;
    static constexpr int kNodeBits = 22;
    static constexpr int kHBits = 20;
    static constexpr int kFBits = 64 - kNodeBits - kHBits;
    void Prepare(int nodeCount);

    // What a search knows of one node, side by side: a node reached is read and written in one cache line, where
    // four tables would cost four on a grid too large for the cache.
    struct Cell {
        int g = 0;
        int parent = -1;
        std::uint32_t seen = 0;    // the search stamp when the node was first reached
        std::uint32_t closed = 0;  // the search stamp when the node was expanded
    };
    std::vector<Cell> cells_;
    std::vector<Open> open_;
    std::uint32_t stamp_ = 0;
    int lastCost_ = 0;
};

}  // namespace engine
