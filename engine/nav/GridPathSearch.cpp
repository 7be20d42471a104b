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

// The heap keeps the smallest f on top; among equal f the node nearer the goal, then the lower index.
bool GridPathSearch::After(const Open& a, const Open& b) {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.node > b.node;
}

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
    open_.clear();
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
    Prepare(count);

    const int width = graph.width();
    const int depth = graph.depth();
    const int gx = graph.XOf(goal);
    const int gz = graph.ZOf(goal);
    const auto heuristic = [&](int node) { return Octile(graph.XOf(node) - gx, graph.ZOf(node) - gz); };
    const auto walkable = [&](int x, int z) {
        return x >= 0 && x < width && z >= 0 && z < depth && graph.node(graph.IndexOf(x, z)).walkable;
    };

    g_[static_cast<size_t>(start)] = 0;
    parent_[static_cast<size_t>(start)] = -1;
    seen_[static_cast<size_t>(start)] = stamp_;
    const int h0 = heuristic(start);
    open_.push_back({h0, h0, start});
    int expanded = 0;
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), After);
        const Open top = open_.back();
        open_.pop_back();
        const auto current = static_cast<size_t>(top.node);
        if (closed_[current] == stamp_) continue;  // a stale entry: the node was reached cheaper since
        if (top.node == goal) {
            reached = true;
            break;
        }
        if (expanded >= maxExpanded) break;
        closed_[current] = stamp_;
        ++expanded;
        const int x = graph.XOf(top.node);
        const int z = graph.ZOf(top.node);
        for (int d = 0; d < 8; ++d) {
            const int nx = x + kDx[d];
            const int nz = z + kDz[d];
            if (!walkable(nx, nz)) continue;
            // A diagonal needs both cells beside it free, so an agent never clips a blocked corner.
            if (d >= 4 && (!walkable(x + kDx[d], z) || !walkable(x, z + kDz[d]))) continue;
            const int next = graph.IndexOf(nx, nz);
            const auto n = static_cast<size_t>(next);
            if (closed_[n] == stamp_) continue;
            const int cost = g_[current] + (d >= 4 ? kDiagonalCost : kStraightCost);
            if (seen_[n] == stamp_ && cost >= g_[n]) continue;
            seen_[n] = stamp_;
            g_[n] = cost;
            parent_[n] = top.node;
            const int h = heuristic(next);
            open_.push_back({cost + h, h, next});
            std::push_heap(open_.begin(), open_.end(), After);
        }
    }
    path.expandedNodes = expanded;
    if (!reached) return;
    for (int n = goal; n >= 0; n = parent_[static_cast<size_t>(n)])
        path.nodes.push_back(n);
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.status = PathStatus::Complete;
    lastCost_ = g_[static_cast<size_t>(goal)];
}

}  // namespace engine
