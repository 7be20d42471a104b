// Small value types shared by the graphs, the search and the agents.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GridGraph;

// One cell of a grid graph: its centre on the ground and whether an agent may stand there.
struct GridNode {
    Vector3 position{0.0f};
    bool walkable = false;
};

// The answer of a nearest-node query; `node` is -1 (and `graph` null) when there is none.
struct NearestNode {
    const GridGraph* graph = nullptr;
    int node = -1;
    Vector3 position{0.0f};      // the node's centre
    Vector3 closestPoint{0.0f};  // the point of the node's cell closest to the query point
    bool found() const { return node >= 0; }
};

enum class PathStatus : std::uint8_t { Complete, Failed };

// A computed path: the nodes crossed and the points to walk through, from the start point to the end point.
struct NavPath {
    PathStatus status = PathStatus::Failed;
    const GridGraph* graph = nullptr;
    std::uint64_t graphVersion = 0;  // the graph's version when it was computed
    std::vector<int> nodes;
    std::vector<Vector3> vectorPath;
    int expandedNodes = 0;
};

}  // namespace engine
