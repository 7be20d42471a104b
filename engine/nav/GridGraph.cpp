/*
 * Keeps a flat grid of nodes, scans ground and obstacles into it, answers nearest-node queries and
 * maintains a table of run lengths in eight directions per cell. Walkability is held twice, in the
 * nodes and in passable_, a padded copy with a blocked border, and SetWalkable keeps the two in
 * step. It also collects changed cells in a dirty rectangle, from which Runs() refreshes the table
 * when next called. Runs() is const but rewrites shared state, so it must not race with itself
 * after a change, and the table it returns by reference changes on a later refresh.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/nav/INavScanWorld.h"

namespace engine {
namespace {

float FlatDistanceSquared(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

// The settings are corrected first, because the array sizes and cell centres below are worked out
// from them.
GridGraph::GridGraph(GridGraphSettings settings) : settings_(std::move(settings)) {
    settings_.width = std::max(settings_.width, 1);
    settings_.depth = std::max(settings_.depth, 1);
    // The negated test also catches NaN. Cell lookups divide by this size, so it must be above
    // zero.
    if (!(settings_.nodeSize > 0.0f)) settings_.nodeSize = 1.0f;
    nodes_.resize(static_cast<size_t>(settings_.width) * static_cast<size_t>(settings_.depth));
    passable_.assign(static_cast<size_t>(paddedCount()), 0);
    for (int z = 0; z < settings_.depth; ++z) {
        for (int x = 0; x < settings_.width; ++x)
            nodes_[static_cast<size_t>(IndexOf(x, z))].position = CellCentre(x, z);
    }
}

// The grid is centred on settings_.center: with width 4 and node size 1, x = 0 to 3 lie at -1.5,
// -0.5, 0.5 and 1.5 from it.
Vector3 GridGraph::CellCentre(int x, int z) const {
    const float s = settings_.nodeSize;
    return {settings_.center.x + (static_cast<float>(x) - static_cast<float>(settings_.width - 1) * 0.5f) * s,
            settings_.center.y,
            settings_.center.z + (static_cast<float>(z) - static_cast<float>(settings_.depth - 1) * 0.5f) * s};
}

// Starts from an unwalkable node at the grid's base height, so each early return leaves it that
// way. A null world therefore blocks every node scanned.
void GridGraph::ScanNode(int index, const INavScanWorld* world) {
    GridNode& n = nodes_[static_cast<size_t>(index)];
    const Vector3 centre = CellCentre(XOf(index), ZOf(index));
    n.position = centre;
    // A walkable node passes through false here even if it ends walkable again, so the dirty
    // rectangle may include cells with no net change.
    SetWalkable(index, false);
    if (world == nullptr) return;
    const float top = settings_.center.y + settings_.maxHeight;
    // With minHeight -1 and maxHeight 10 the query starts 10 above the centre height and has a
    // range of 11. The negated test below also turns away NaN.
    const float range = settings_.maxHeight - settings_.minHeight;
    if (!(range >= 0.0f)) return;
    const std::optional<float> ground = world->GroundHeight({centre.x, top, centre.z}, range, settings_.groundMask);
    if (!ground) return;
    n.position.y = *ground;
    const float half = settings_.nodeSize * settings_.collisionDiameter * 0.5f;
    const float height = std::max(settings_.collisionHeight, 0.0f);
    // The box's underside is `clearance` above the ground. With clearance 0.1 and height 2 its
    // centre is 1.1 above the ground and its half height 1.
    const Bounds box{{centre.x, *ground + settings_.clearance + height * 0.5f, centre.z}, {half, height * 0.5f, half}};
    // With an empty obstacle mask, having ground is enough.
    SetWalkable(index, settings_.obstacleMask.value == 0 || !world->CheckBox(box, settings_.obstacleMask));
}

void GridGraph::SetWalkable(int index, bool walkable) {
    nodes_[static_cast<size_t>(index)].walkable = walkable;
    std::uint8_t& cell = passable_[static_cast<size_t>(PaddedOf(index))];
    const std::uint8_t value = walkable ? 1 : 0;
    // Only a real change may widen the dirty rectangle, or repeated edits would cost run updates
    // for nothing.
    if (cell == value) return;
    cell = value;
    const int px = XOf(index) + 1;
    const int pz = ZOf(index) + 1;
    // While the table is up to date the old rectangle means nothing, so the first change starts a
    // new one. Its coordinates are padded ones, one more than the grid's.
    if (!runsDirty_) {
        runsDirty_ = true;
        dirtyX0_ = dirtyX1_ = px;
        dirtyZ0_ = dirtyZ1_ = pz;
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, px);
    dirtyX1_ = std::max(dirtyX1_, px);
    dirtyZ0_ = std::min(dirtyZ0_, pz);
    dirtyZ1_ = std::max(dirtyZ1_, pz);
}

void GridGraph::Scan(const INavScanWorld* world) {
    for (int i = 0; i < nodeCount(); ++i)
        ScanNode(i, world);
    ++version_;
}

// Gives an inclusive cell range clipped to the grid. Returns false, with the outputs untouched,
// when the box misses the grid or has a non-finite x or z.
bool GridGraph::CellsIn(const Bounds& bounds, int& x0, int& z0, int& x1, int& z1) const {
    const float s = settings_.nodeSize;
    // Cell x spans [left + x s, left + (x + 1) s). A box that only touches a cell's edge leaves that cell alone,
    // but a box of no size still picks the one cell it lies in.
    const float left = settings_.center.x - static_cast<float>(settings_.width) * s * 0.5f;
    const float back = settings_.center.z - static_cast<float>(settings_.depth) * s * 0.5f;
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z)) return false;
    const auto first = [s](float near, float origin) {
        return static_cast<long long>(std::floor((near - origin) / s));
    };
    const auto last = [s](float far, float origin) {
        return static_cast<long long>(std::ceil((far - origin) / s)) - 1;
    };
    const long long ax0 = std::max<long long>(first(lo.x, left), 0);
    const long long az0 = std::max<long long>(first(lo.z, back), 0);
    // With left 0 and cells of size 1, a box from 1 to 3 gives first 1 and last 2. A point box at
    // 2 gives first 2 but last 1, so the larger of the two is taken.
    const long long ax1 = std::min<long long>(std::max(last(hi.x, left), first(lo.x, left)), settings_.width - 1);
    const long long az1 = std::min<long long>(std::max(last(hi.z, back), first(lo.z, back)), settings_.depth - 1);
    if (ax0 > ax1 || az0 > az1) return false;
    x0 = static_cast<int>(ax0);
    z0 = static_cast<int>(az0);
    x1 = static_cast<int>(ax1);
    z1 = static_cast<int>(az1);
    return true;
}

void GridGraph::UpdateArea(const Bounds& bounds, const INavScanWorld* world) {
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (!CellsIn(bounds, x0, z0, x1, z1)) return;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x)
            ScanNode(IndexOf(x, z), world);
    }
    ++version_;
}

// Node heights stay as they are, and the block lasts until a scan or SetNode covers the cell
// again.
void GridGraph::SetUnwalkable(const Bounds& bounds) {
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (!CellsIn(bounds, x0, z0, x1, z1)) return;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x)
            SetWalkable(IndexOf(x, z), false);
    }
    ++version_;
}

// An index outside the grid is ignored and leaves the version alone. A change of height alone does
// not dirty the runs, which depend only on walkability.
void GridGraph::SetNode(int index, bool walkable, float height) {
    if (index < 0 || index >= nodeCount()) return;
    SetWalkable(index, walkable);
    nodes_[static_cast<size_t>(index)].position.y = height;
    ++version_;
}

namespace {

// The step from a cell to the next one on, per direction of the run table.
int RunOffset(int direction, int pw) {
    // Directions 0 to 3 are +x, +z, -x, -z; 4 to 7 are +x+z, -x+z, -x-z, +x-z. RunAt and the
    // reader pairs in UpdateRuns rely on this numbering.
    switch (direction) {
        case 0:
            return 1;
        case 1:
            return pw;
        case 2:
            return -1;
        case 3:
            return -pw;
        case 4:
            return 1 + pw;
        case 5:
            return -1 + pw;
        case 6:
            return -1 - pw;
        default:
            return 1 - pw;
    }
}

}  // namespace

// A positive entry n means a path may have to turn n steps on. A negative one means a wall comes
// first, after -n - 1 free steps: three free cells before a wall, with no openings beside them,
// hold -3, -2 and -1. The entry at the next cell must already be final, except where the run ends
// there.
std::int32_t GridGraph::RunAt(int c, int d) const {
    const int count = paddedCount();
    const int pw = paddedWidth();
    const std::uint8_t* free = passable_.data();
    const auto at = [this](int cell, int direction) {
        return runs_[static_cast<size_t>(cell) * 8 + static_cast<size_t>(direction)];
    };
    if (d < 4) {
        const int step = RunOffset(d, pw);
        const int side = (d == 0 || d == 2) ? pw : 1;
        const int next = c + step;
        if (next < 0 || next >= count || free[next] == 0) return -1;
        // A free cell is never on the blocked border, so its neighbours are in the grid.
        const bool opensBehind = (free[next + side] != 0 && free[next - step + side] == 0) ||
                                 (free[next - side] != 0 && free[next - step - side] == 0);
        // The cell beside `next` is free while the one beside c is blocked. Diagonals may not cut
        // corners, so the way round that block turns at `next`.
        if (opensBehind) return 1;
        const std::int32_t after = at(next, d);
        return after > 0 ? after + 1 : after - 1;
    }
    const int sx = (d == 4 || d == 7) ? 1 : -1;
    const int sz = (d == 4 || d == 5) ? 1 : -1;
    // Testing c first keeps the other reads in range: a free cell is never on the border. Both
    // straight neighbours must be free too, or the step would cut a corner.
    if (free[c] == 0 || free[c + sx] == 0 || free[c + sz * pw] == 0) return -1;
    const int next = c + sx + sz * pw;
    if (free[next] == 0) return -1;
    // A turning point straight ahead along either axis of the diagonal makes `next` the place to
    // leave the diagonal.
    if (at(next, sx > 0 ? 0 : 2) > 0 || at(next, sz > 0 ? 1 : 3) > 0) return 1;
    const std::int32_t after = at(next, d);
    return after > 0 ? after + 1 : after - 1;
}

void GridGraph::BuildAllRuns() const {
    const int count = paddedCount();
    // Eight entries per padded cell, at cell * 8 + direction.
    runs_.assign(static_cast<size_t>(count) * 8, -1);
    const auto fill = [this, count](int d) {
        // Each run continues the run of the next cell on, so that one is filled first.
        auto& out = runs_;
        if (RunOffset(d, paddedWidth()) > 0) {
            for (int c = count - 1; c >= 0; --c)
                out[static_cast<size_t>(c) * 8 + static_cast<size_t>(d)] = RunAt(c, d);
        } else {
            for (int c = 0; c < count; ++c)
                out[static_cast<size_t>(c) * 8 + static_cast<size_t>(d)] = RunAt(c, d);
        }
    };
    // The diagonals read the straight runs, so they come after them.
    for (int d = 0; d < 8; ++d)
        fill(d);
}

// Recomputes the entries around the changed cells and follows each changed value back along its
// direction until a value stays the same. The table must have been right before the change, since
// entries not reached are kept.
void GridGraph::UpdateRuns(int px0, int pz0, int px1, int pz1) const {
    const int count = paddedCount();
    const int pw = paddedWidth();
    if (runMarks_.size() != static_cast<size_t>(count)) {
        runMarks_.assign(static_cast<size_t>(count), 0);
        runMark_ = 0;
    }
    // Every entry reads cells at most one step from its own cell or the next one on, so the changed rectangle grown
    // by one holds every entry that reads a changed cell directly.
    std::vector<int> direct;
    for (int pz = std::max(pz0 - 1, 0); pz <= std::min(pz1 + 1, paddedDepth() - 1); ++pz) {
        for (int px = std::max(px0 - 1, 0); px <= std::min(px1 + 1, pw - 1); ++px)
            direct.push_back(pz * pw + px);
    }
    // Diagonal entries that read a straight entry that changed.
    std::vector<int> readers[4];
    const auto update = [&](int d, const std::vector<int>& extra) {
        // A fresh stamp per direction makes the older marks stale without clearing them. When the
        // counter comes round to 0 the marks are wiped, as old stamps could match again.
        if (++runMark_ == 0) {
            std::fill(runMarks_.begin(), runMarks_.end(), 0);
            runMark_ = 1;
        }
        const int offset = RunOffset(d, pw);
        // Keyed so that the next cell on comes out first.
        std::priority_queue<int> queue;
        const auto push = [&](int c) {
            if (c < 0 || c >= count || runMarks_[static_cast<size_t>(c)] == runMark_) return;
            runMarks_[static_cast<size_t>(c)] = runMark_;
            queue.push(offset > 0 ? c : -c);
        };
        for (int c : direct)
            push(c);
        for (int c : extra)
            push(c);
        while (!queue.empty()) {
            // The queue gives its largest key first, so directions with a negative offset store -c
            // to get the lowest cell. Each entry is thus visited after the one it reads, and one
            // visit per direction is enough.
            const int c = offset > 0 ? queue.top() : -queue.top();
            queue.pop();
            std::int32_t& entry = runs_[static_cast<size_t>(c) * 8 + static_cast<size_t>(d)];
            const std::int32_t value = RunAt(c, d);
            // An unchanged entry cannot alter those that read it, so this chain ends here.
            if (value == entry) continue;
            entry = value;
            push(c - offset);
            if (d >= 4) continue;
            // Straight run d is read by the two diagonals that share its axis and sign.
            const int first = (d == 0) ? 4 : (d == 1) ? 4 : (d == 2) ? 5 : 6;
            const int second = (d == 0) ? 7 : (d == 1) ? 5 : (d == 2) ? 6 : 7;
            for (int diag : {first, second}) {
                // A diagonal entry reads the straight runs at its next cell, so the reader of c
                // lies one diagonal step back.
                const int reader = c - RunOffset(diag, pw);
                if (reader >= 0 && reader < count) readers[diag - 4].push_back(reader);
            }
        }
    };
    // All four straight directions must finish first: they fill the reader lists, and a diagonal
    // reads two of them.
    for (int d = 0; d < 4; ++d)
        update(d, {});
    for (int d = 4; d < 8; ++d)
        update(d, readers[d - 4]);
}

const std::vector<std::int32_t>& GridGraph::Runs() const {
    if (runs_.empty()) {
        BuildAllRuns();
    } else if (runsDirty_) {
        // Adding 3 counts both ends of the rectangle and the extra cell on each side. One changed
        // cell gives 3 * 3 = 9, and 9 * 8 = 72, so a grid of fewer than 72 padded cells is rebuilt
        // whole.
        const long long area = static_cast<long long>(dirtyX1_ - dirtyX0_ + 3) * (dirtyZ1_ - dirtyZ0_ + 3);
        // A change over much of the grid touches most entries anyway, and the plain sweep is cheaper per entry.
        if (area * 8 > paddedCount()) {
            BuildAllRuns();
        } else {
            UpdateRuns(dirtyX0_, dirtyZ0_, dirtyX1_, dirtyZ1_);
        }
    }
    runsDirty_ = false;
    return runs_;
}

NearestNode GridGraph::Answer(int index, const Vector3& point) const {
    NearestNode result;
    result.graph = this;
    result.node = index;
    result.position = node(index).position;
    result.closestPoint = ClosestPointOnNode(index, point);
    return result;
}

// Picks the cell by position alone, walkable or not; points outside the grid go to the nearest
// edge cell.
NearestNode GridGraph::GetNearest(const Vector3& point) const {
    const float s = settings_.nodeSize;
    const float left = settings_.center.x - static_cast<float>(settings_.width) * s * 0.5f;
    const float back = settings_.center.z - static_cast<float>(settings_.depth) * s * 0.5f;
    const auto cell = [s](float v, float origin, int count) {
        const float f = std::floor((v - origin) / s);
        if (!(f >= 0.0f)) return 0;  // also NaN
        // Compared as floats before the cast, so a point far away cannot overflow the int.
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    return Answer(IndexOf(cell(point.x, left, settings_.width), cell(point.z, back, settings_.depth)), point);
}

// Searches square rings around the point's own cell, moving outward until no further ring can hold
// a closer node.
NearestNode GridGraph::GetNearestWalkable(const Vector3& point) const {
    const NearestNode home = GetNearest(point);
    const int cx = XOf(home.node);
    const int cz = ZOf(home.node);
    const float s = settings_.nodeSize;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    const int maxRing = std::max(settings_.width, settings_.depth);
    for (int r = 0; r <= maxRing; ++r) {
        // Every node of ring r lies at least (r - 0.5) node sizes away along one axis.
        const float bound = std::max(0.0f, (static_cast<float>(r) - 0.5f) * s);
        // A ring whose bound only equals the best distance is still searched, because a tie there
        // may have a lower index, and the lower index wins.
        if (best >= 0 && bound * bound > bestDistance) break;
        for (int z = cz - r; z <= cz + r; ++z) {
            if (z < 0 || z >= settings_.depth) continue;
            const bool edgeRow = z == cz - r || z == cz + r;
            // The top and bottom rows are walked in full, the rows between only at their two ends.
            // Ring 2 visits 5 + 5 + 3 * 2 = 16 cells.
            for (int x = cx - r; x <= cx + r; x += (edgeRow || r == 0) ? 1 : 2 * r) {
                if (x < 0 || x >= settings_.width) continue;
                const int index = IndexOf(x, z);
                if (!node(index).walkable) continue;
                // Height is ignored, so a node far above or below can still be the nearest.
                const float d = FlatDistanceSquared(node(index).position, point);
                if (d < bestDistance || (d == bestDistance && index < best)) {
                    best = index;
                    bestDistance = d;
                }
            }
        }
    }
    // No node was walkable, or the point's x or z was NaN or infinite, so that no distance
    // compared as smaller.
    if (best < 0) return {};
    return Answer(best, point);
}

Vector3 GridGraph::ClosestPointOnNode(int index, const Vector3& point) const {
    const Vector3 centre = node(index).position;
    const float half = settings_.nodeSize * 0.5f;
    // clamp would pass NaN through, so such an axis takes the node's centre instead. The height is
    // always the node's own.
    const auto clampAxis = [half](float v, float c) { return std::isnan(v) ? c : std::clamp(v, c - half, c + half); };
    return {clampAxis(point.x, centre.x), centre.y, clampAxis(point.z, centre.z)};
}

}  // namespace engine
