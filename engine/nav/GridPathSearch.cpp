#include "engine/nav/GridPathSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/nav/GridGraph.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the row scans read eight cells a word, lowest first");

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

std::uint64_t Load(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

constexpr std::uint64_t kLowBits = 0x0101010101010101ull;

// Along one row of a padded grid (stride between rows) from `c` by dir = +-1: the first cell where a side cell opens
// up behind a wall (a way round that only this cell gives), or the goal; -1 at a wall. Eight cells a step where the
// grid allows, one at a time near its edges.
int ScanRow(const std::uint8_t* grid, int size, int stride, int c, int dir, int goal) {
    for (;;) {
        if (dir > 0 && c + 9 + stride < size) {
            const int n = c + 1;
            std::uint64_t stop = ~Load(grid + n) | (Load(grid + n + stride) & ~Load(grid + n + stride - 1)) |
                                 (Load(grid + n - stride) & ~Load(grid + n - stride - 1));
            stop &= kLowBits;
            if (goal >= n && goal < n + 8) stop |= std::uint64_t{1} << (8 * (goal - n));
            if (stop != 0) {
                const int cell = n + std::countr_zero(stop) / 8;
                return grid[cell] != 0 ? cell : -1;
            }
            c += 8;
            continue;
        }
        if (dir < 0 && c - 9 - stride >= 0) {
            const int n = c - 8;
            std::uint64_t stop = ~Load(grid + n) | (Load(grid + n + stride) & ~Load(grid + n + stride + 1)) |
                                 (Load(grid + n - stride) & ~Load(grid + n - stride + 1));
            stop &= kLowBits;
            if (goal >= n && goal < n + 8) stop |= std::uint64_t{1} << (8 * (goal - n));
            if (stop != 0) {
                const int cell = n + (63 - std::countl_zero(stop)) / 8;
                return grid[cell] != 0 ? cell : -1;
            }
            c -= 8;
            continue;
        }
        c += dir;
        if (grid[c] == 0) return -1;
        if (c == goal) return c;
        if ((grid[c + stride] != 0 && grid[c - dir + stride] == 0) ||
            (grid[c - stride] != 0 && grid[c - dir - stride] == 0))
            return c;
    }
}

// The rays of a jump-point search over the padded grid (blocked border, so no bounds checks).
struct Rays {
    const std::uint8_t* free;
    const std::uint8_t* across;
    int size;
    int pw;
    int pd;
    int goal;
    int goalAcross;

    bool Free(int c) const { return free[c] != 0; }
    int AlongX(int c, int dir) const { return ScanRow(free, size, pw, c, dir, goal); }
    int AlongZ(int c, int dir) const {
        const int t = ScanRow(across, size, pd, (c % pw) * pd + c / pw, dir, goalAcross);
        return t < 0 ? -1 : (t % pd) * pw + t / pd;
    }

    // Diagonally: stops where a straight ray from the cell finds something; never squeezes past a corner.
    int Diagonal(int c, int sx, int sz) const {
        for (;;) {
            if (!Free(c + sx) || !Free(c + sz * pw)) return -1;
            c += sx + sz * pw;
            if (!Free(c)) return -1;
            if (c == goal) return c;
            if (AlongX(c, sx) >= 0 || AlongZ(c, sz) >= 0) return c;
        }
    }

    // From `c` in direction d (an index into kDx/kDz): the next jump point, or -1.
    int Jump(int c, int d) const {
        const int sx = kDx[d];
        const int sz = kDz[d];
        if (sx != 0 && sz != 0) return Diagonal(c, sx, sz);
        return sx != 0 ? AlongX(c, sx) : AlongZ(c, sz);
    }
};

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
    const std::vector<std::uint8_t>& passable = graph.passable();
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
    const int pd = graph.paddedDepth();
    const Rays rays{passable.data(), graph.passableAcross().data(), padded, pw, pd, to, (to % pw) * pd + to / pw};
    int* g = g_.data();
    int* parent = parent_.data();
    std::uint32_t* seen = seen_.data();
    std::uint32_t* closed = closed_.data();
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

    g[from] = 0;
    parent[from] = -1;
    seen[from] = stamp;
    const int h0 = heuristic(from);
    open_.push_back(pack(h0, h0, from));
    int expanded = 0;
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const int current = static_cast<int>(open_.back() & kNodeMask);
        open_.pop_back();
        if (closed[current] == stamp) continue;  // a stale entry: the node was reached cheaper since
        if (current == to) {
            reached = true;
            break;
        }
        if (expanded >= maxExpanded) break;
        closed[current] = stamp;
        ++expanded;
        // Only the directions an optimal path through here could take on from the way it came.
        std::uint8_t directions = 0xFF;
        if (const int p = parent[current]; p >= 0) {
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
            if (next < 0 || closed[next] == stamp) continue;
            const int cost = g[current] + Octile(next % pw - current % pw, next / pw - current / pw);
            if (seen[next] == stamp && cost >= g[next]) continue;
            seen[next] = stamp;
            g[next] = cost;
            parent[next] = current;
            const int h = heuristic(next);
            open_.push_back(pack(cost + h, h, next));
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    path.expandedNodes = expanded;
    if (!reached) return;
    // Jump points lie on straight or diagonal lines from each other: fill in the cells between.
    for (int n = to; n >= 0; n = parent[n]) {
        const int p = parent[n];
        path.nodes.push_back(graph.IndexOfPadded(n));
        if (p < 0) break;
        const int step = Sign(p % pw - n % pw) + Sign(p / pw - n / pw) * pw;
        for (int c = n + step; c != p; c += step)
            path.nodes.push_back(graph.IndexOfPadded(c));
    }
    std::reverse(path.nodes.begin(), path.nodes.end());
    path.status = PathStatus::Complete;
    lastCost_ = g[to];
}

}  // namespace engine
