#include "engine/nav/GridPathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"
#include "engine/nav/GridGraph.h"

namespace engine {
namespace {

int Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    const int diagonal = std::min(dx, dz);
    return GridPathSearch::kDiagonalCost * diagonal + GridPathSearch::kStraightCost * (std::max(dx, dz) - diagonal);
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Straight moves first, then diagonals: the order only matters among equal costs.
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDz[8] = {0, 1, 0, -1, 1, 1, -1, -1};

// The rays of a jump-point search over the padded grid (blocked border), each run read from the graph's table of
// runs; only where the goal may lie on a run does a ray look further.
struct Rays {
    const std::int32_t* runs;
    int pw;
    int goal;
    int goalX;
    int goalZ;

    std::int32_t Run(int c, int d) const { return runs[static_cast<size_t>(c) * 8 + static_cast<size_t>(d)]; }

    // From `c` by `step` (d names the direction in the table): the first stop cell, the goal if it comes first, or
    // -1 at a wall. The cells of a run are free, so they lie in one row or column and `c + k * step` stays on it.
    int Straight(int c, int d, int step) const {
        const std::int32_t run = Run(c, d);
        // A stop k steps on lets the goal be at k; a wall k steps on leaves k - 1 free cells before it.
        const int reach = run > 0 ? run : -run - 1;
        const int offset = goal - c;
        if (step > 0 ? (offset > 0 && offset <= reach * step) : (offset < 0 && offset >= reach * step)) {
            if (step == 1 || step == -1 || offset % step == 0) return goal;
        }
        return run > 0 ? c + run * step : -1;
    }

    // Diagonally: the first cell from which a straight ray finds something (a stop or the goal), or the goal itself;
    // never squeezes past a corner. The goal can only be met on its own row or column, so two cells are checked.
    int Diagonal(int c, int d, int sx, int sz) const {
        const std::int32_t run = Run(c, d);
        const int reach = run > 0 ? run : -run - 1;
        constexpr int kNone = 1 << 30;
        int best = run > 0 ? run : kNone;
        const int step = sx + sz * pw;
        if (reach > 0) {
            const int cx = c % pw;
            const int cz = c / pw;
            const int onRow = (goalZ - cz) * sz;
            if (onRow >= 1 && onRow < best && onRow <= reach) {
                const int ahead = (goalX - (cx + onRow * sx)) * sx;
                if (ahead == 0 || (ahead > 0 && Straight(c + onRow * step, sx > 0 ? 0 : 2, sx) == goal)) best = onRow;
            }
            const int onColumn = (goalX - cx) * sx;
            if (onColumn >= 1 && onColumn < best && onColumn <= reach) {
                const int ahead = (goalZ - (cz + onColumn * sz)) * sz;
                if (ahead == 0 || (ahead > 0 && Straight(c + onColumn * step, sz > 0 ? 1 : 3, sz * pw) == goal))
                    best = onColumn;
            }
        }
        return best == kNone ? -1 : c + best * step;
    }

    // From `c` in direction d (an index into kDx/kDz, the table's order): the next jump point, or -1.
    int Jump(int c, int d) const {
        const int sx = kDx[d];
        const int sz = kDz[d];
        if (sx != 0 && sz != 0) return Diagonal(c, d, sx, sz);
        return sx != 0 ? Straight(c, d, sx) : Straight(c, d, sz * pw);
    }
};

}  // namespace

void GridPathSearch::Prepare(int nodeCount) {
    const auto n = static_cast<size_t>(nodeCount);
    if (cells_.size() != n) {
        cells_.assign(n, Cell{});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        // After 2^32 searches the stamps wrap: start them over.
        for (Cell& cell : cells_) {
            cell.seen = 0;
            cell.closed = 0;
        }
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
    const std::vector<std::int32_t>& runs = graph.Runs();
    const int padded = graph.paddedCount();
    if (padded >= (1 << kNodeBits)) {
        Log::ErrorOnce("nav.graphTooLarge",
                       "GridPathSearch: a graph of over four million nodes cannot be searched; use larger nodes");
        return;
    }
    Prepare(padded);

    const int pw = graph.paddedWidth();
    const int gx = graph.XOf(goal);
    const int gz = graph.ZOf(goal);
    const int from = graph.PaddedOf(start);
    const int to = graph.PaddedOf(goal);
    const Rays rays{runs.data(), pw, to, to % pw, to / pw};
    Cell* cells = cells_.data();
    const std::uint32_t stamp = stamp_;
    constexpr Open kNodeMask = (Open{1} << kNodeBits) - 1;
    constexpr int kMaxH = (1 << kHBits) - 1;
    constexpr int kMaxF = (1 << kFBits) - 1;
    const auto heuristic = [&](int c) {
        const int h = Octile(c % pw - 1 - gx, c / pw - 1 - gz);
        return h < kMaxH ? h : kMaxH;
    };
    const auto pack = [](int f, int h, int node) {
        return (static_cast<Open>(f < kMaxF ? f : kMaxF) << (kHBits + kNodeBits)) |
               (static_cast<Open>(h) << kNodeBits) | static_cast<Open>(node);
    };
    const auto later = std::greater<Open>();

    cells[from].g = 0;
    cells[from].parent = -1;
    cells[from].seen = stamp;
    const int h0 = heuristic(from);
    open_.push_back(pack(h0, h0, from));
    int expanded = 0;
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const int current = static_cast<int>(open_.back() & kNodeMask);
        open_.pop_back();
        Cell& here = cells[current];
        if (here.closed == stamp) continue;  // a stale entry: the node was reached cheaper since
        if (current == to) {
            reached = true;
            break;
        }
        if (expanded >= maxExpanded) break;
        here.closed = stamp;
        ++expanded;
        // Only the directions an optimal path through here could take on from the way it came.
        std::uint8_t directions = 0xFF;
        if (const int p = here.parent; p >= 0) {
            const int px = p % pw, pz = p / pw;
            const int sx = Sign(current % pw - px);
            const int sz = Sign(current / pw - pz);
            directions = 0;
            for (int d = 0; d < 8; ++d) {
                if (sx != 0 && sz != 0) {
                    if ((kDx[d] == sx && kDz[d] == 0) || (kDx[d] == 0 && kDz[d] == sz) ||
                        (kDx[d] == sx && kDz[d] == sz))
                        directions |= static_cast<std::uint8_t>(1u << d);
                } else if (sx != 0) {
                    // On along x, and the turns round a wall beside: across, and diagonally on.
                    if ((kDx[d] == sx && kDz[d] == 0) || (kDx[d] == 0 && kDz[d] != 0) || (kDx[d] == sx && kDz[d] != 0))
                        directions |= static_cast<std::uint8_t>(1u << d);
                } else {
                    if ((kDz[d] == sz && kDx[d] == 0) || (kDz[d] == 0 && kDx[d] != 0) || (kDz[d] == sz && kDx[d] != 0))
                        directions |= static_cast<std::uint8_t>(1u << d);
                }
            }
        }
        for (int d = 0; d < 8; ++d) {
            if ((directions & (1u << d)) == 0) continue;
            const int next = rays.Jump(current, d);
            if (next < 0) continue;
            Cell& there = cells[next];
            if (there.closed == stamp) continue;
            const int cost = here.g + Octile(next % pw - current % pw, next / pw - current / pw);
            if (there.seen == stamp && cost >= there.g) continue;
            there.seen = stamp;
            there.g = cost;
            there.parent = current;
            const int h = heuristic(next);
            open_.push_back(pack(cost + h, h, next));
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    path.expandedNodes = expanded;
    if (!reached) return;
    // Jump points lie on straight or diagonal lines from each other: fill in the cells between.
    for (int n = to; n >= 0; n = cells[n].parent) {
        const int p = cells[n].parent;
        path.nodes.push_back(graph.IndexOfPadded(n));
        if (p < 0) break;
        const int step = Sign(p % pw - n % pw) + Sign(p / pw - n / pw) * pw;
        for (int c = n + step; c != p; c += step)
            path.nodes.push_back(graph.IndexOfPadded(c));
    }
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.status = PathStatus::Complete;
    lastCost_ = cells[to].g;
}

}  // namespace engine
