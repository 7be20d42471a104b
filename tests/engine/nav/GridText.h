// Grids drawn as text for the search tests: '#' blocked, '.' free, 'S' start, 'G' goal (both free), 'g' a blocked
// goal; without a goal the goal is the start. Row r of the text is z = r, column c is x = c; node (x, z) sits at (x, 0,
// z).
#pragma once

#include <string>
#include <vector>

#include "engine/nav/GridGraph.h"

namespace vexa::test {

// The graph's walkability as rows z = 0, 1, ... of '.' (walkable) and '#', each ended by '/'.
inline std::string Walkable(const engine::GridGraph& graph) {
    std::string text;
    for (int z = 0; z < graph.depth(); ++z) {
        for (int x = 0; x < graph.width(); ++x)
            text += graph.node(graph.IndexOf(x, z)).walkable ? '.' : '#';
        text += '/';
    }
    return text;
}

struct GridText {
    engine::GridGraph graph;
    int start = -1;
    int goal = -1;
};

inline engine::GridGraphSettings UnitGrid(int width, int depth) {
    engine::GridGraphSettings s;
    s.width = width;
    s.depth = depth;
    s.nodeSize = 1.0f;
    s.center = {static_cast<float>(width - 1) * 0.5f, 0.0f, static_cast<float>(depth - 1) * 0.5f};
    return s;
}

inline GridText ParseGrid(const std::vector<std::string>& rows) {
    const int depth = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    GridText grid{engine::GridGraph(UnitGrid(width, depth))};
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(z)][static_cast<size_t>(x)];
            const int index = grid.graph.IndexOf(x, z);
            grid.graph.SetNode(index, c != '#' && c != 'g', 0.0f);
            if (c == 'S') grid.start = index;
            if (c == 'G' || c == 'g') grid.goal = index;
        }
    }
    if (grid.goal < 0) grid.goal = grid.start;
    return grid;
}

}  // namespace vexa::test
