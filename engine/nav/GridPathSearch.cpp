#include "engine/nav/GridPathSearch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/nav/GridGraph.h"

namespace engine {
namespace {

int Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    const int diagonal = std::min(dx, dz);
    return GridPathSearch::kDiagonalCost * diagonal + GridPathSearch::kStraightCost * (std::max(dx, dz) - diagonal);
}

// Straight moves first, then diagonals, each listed once: the order only matters among equal costs.
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDz[8] = {0, 1, 0, -1, 1, 1, -1, -1};

}  // namespace

void GridPathSearch::Prepare(int nodeCount) {
    const auto n = static_cast<size_t>(nodeCount);
    if (g_.size() != n) {
        g_.assign(n, 0);
        parent_.assign(n, -1);
        seen_.assign(n, 0);
        closed_.assign(n, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        // After 2^32 searches the stamps wrap: start them over.
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    for (auto& bucket : open_)
        bucket.clear();
}

void GridPathSearch::Search(const GridGraph& graph, int start, int goal, int maxExpanded, NavPath& path) {
    path.nodes.clear();
    path.status = PathStatus::Failed;
    path.expandedNodes = 0;
    path.graph = &graph;
    path.graphVersion = graph.version();
    lastCost_ = 0;
    const int count = graph.nodeCount();
    if (start < 0 || start >= count || goal < 0 || goal >= count) return;
    if (!graph.node(start).walkable || !graph.node(goal).walkable) return;
    const std::vector<std::uint8_t>& passable = graph.passable();
    Prepare(static_cast<int>(passable.size()));

    const int pw = graph.paddedWidth();
    const int offset[8] = {kDx[0] + kDz[0] * pw, kDx[1] + kDz[1] * pw, kDx[2] + kDz[2] * pw, kDx[3] + kDz[3] * pw,
                           kDx[4] + kDz[4] * pw, kDx[5] + kDz[5] * pw, kDx[6] + kDz[6] * pw, kDx[7] + kDz[7] * pw};
    const int gx = graph.XOf(goal);
    const int gz = graph.ZOf(goal);
    const int from = graph.PaddedOf(start);
    const int to = graph.PaddedOf(goal);
    const std::uint8_t* free = passable.data();
    int* g = g_.data();
    int* parent = parent_.data();
    std::uint32_t* seen = seen_.data();
    std::uint32_t* closed = closed_.data();
    const std::uint32_t stamp = stamp_;
    static_assert(2 * kDiagonalCost < kBuckets);

    g[from] = 0;
    parent[from] = -1;
    seen[from] = stamp;
    int f = Octile(graph.XOf(start) - gx, graph.ZOf(start) - gz);
    open_[static_cast<size_t>(f % kBuckets)].push_back(from);
    size_t openCount = 1;
    int expanded = 0;
    bool reached = false;
    while (openCount > 0) {
        std::vector<int>* bucket = &open_[static_cast<size_t>(f % kBuckets)];
        while (bucket->empty()) {
            ++f;
            bucket = &open_[static_cast<size_t>(f % kBuckets)];
        }
        const int current = bucket->back();
        bucket->pop_back();
        --openCount;
        if (closed[current] == stamp) continue;  // a stale entry: the node was reached cheaper since
        if (current == to) {
            reached = true;
            break;
        }
        if (expanded >= maxExpanded) break;
        closed[current] = stamp;
        ++expanded;
        const int x = current % pw - 1;
        const int z = current / pw - 1;
        for (int d = 0; d < 8; ++d) {
            const int next = current + offset[d];
            if (free[next] == 0) continue;  // the border is never free, so this also keeps to the grid
            // A diagonal needs both cells beside it free, so an agent never clips a blocked corner.
            if (d >= 4 && (free[current + kDx[d]] == 0 || free[current + kDz[d] * pw] == 0)) continue;
            if (closed[next] == stamp) continue;
            const int cost = g[current] + (d >= 4 ? kDiagonalCost : kStraightCost);
            if (seen[next] == stamp && cost >= g[next]) continue;
            seen[next] = stamp;
            g[next] = cost;
            parent[next] = current;
            const int nextF = cost + Octile(x + kDx[d] - gx, z + kDz[d] - gz);
            open_[static_cast<size_t>(nextF % kBuckets)].push_back(next);
            ++openCount;
        }
    }
    path.expandedNodes = expanded;
    if (!reached) return;
    for (int n = to; n >= 0; n = parent[n])
        path.nodes.push_back(graph.IndexOfPadded(n));
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.status = PathStatus::Complete;
    lastCost_ = g[to];
}

}  // namespace engine
