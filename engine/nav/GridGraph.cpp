#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/INavScanWorld.h"

namespace engine {
namespace {

float FlatDistanceSquared(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

GridGraph::GridGraph(GridGraphSettings settings) : settings_(std::move(settings)) {
    settings_.width = std::max(settings_.width, 1);
    settings_.depth = std::max(settings_.depth, 1);
    if (!(settings_.nodeSize > 0.0f)) settings_.nodeSize = 1.0f;
    nodes_.resize(static_cast<size_t>(settings_.width) * static_cast<size_t>(settings_.depth));
    passable_.assign(static_cast<size_t>(paddedCount()), 0);
    for (int z = 0; z < settings_.depth; ++z) {
        for (int x = 0; x < settings_.width; ++x)
            nodes_[static_cast<size_t>(IndexOf(x, z))].position = CellCentre(x, z);
    }
}

Vector3 GridGraph::CellCentre(int x, int z) const {
    const float s = settings_.nodeSize;
    return {settings_.center.x + (static_cast<float>(x) - static_cast<float>(settings_.width - 1) * 0.5f) * s,
            settings_.center.y,
            settings_.center.z + (static_cast<float>(z) - static_cast<float>(settings_.depth - 1) * 0.5f) * s};
}

void GridGraph::ScanNode(int index, const INavScanWorld* world) {
    GridNode& n = nodes_[static_cast<size_t>(index)];
    const Vector3 centre = CellCentre(XOf(index), ZOf(index));
    n.position = centre;
    SetWalkable(index, false);
    if (world == nullptr) return;
    const float top = settings_.center.y + settings_.maxHeight;
    const float range = settings_.maxHeight - settings_.minHeight;
    if (!(range >= 0.0f)) return;
    const std::optional<float> ground = world->GroundHeight({centre.x, top, centre.z}, range, settings_.groundMask);
    if (!ground) return;
    n.position.y = *ground;
    const float half = settings_.nodeSize * settings_.collisionDiameter * 0.5f;
    const float height = std::max(settings_.collisionHeight, 0.0f);
    const Bounds box{{centre.x, *ground + settings_.clearance + height * 0.5f, centre.z}, {half, height * 0.5f, half}};
    SetWalkable(index, settings_.obstacleMask.value == 0 || !world->CheckBox(box, settings_.obstacleMask));
}

void GridGraph::SetWalkable(int index, bool walkable) {
    nodes_[static_cast<size_t>(index)].walkable = walkable;
    passable_[static_cast<size_t>(PaddedOf(index))] = walkable ? 1 : 0;
}

void GridGraph::Scan(const INavScanWorld* world) {
    for (int i = 0; i < nodeCount(); ++i)
        ScanNode(i, world);
    ++version_;
}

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

void GridGraph::SetUnwalkable(const Bounds& bounds) {
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (!CellsIn(bounds, x0, z0, x1, z1)) return;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x)
            SetWalkable(IndexOf(x, z), false);
    }
    ++version_;
}

void GridGraph::SetNode(int index, bool walkable, float height) {
    if (index < 0 || index >= nodeCount()) return;
    SetWalkable(index, walkable);
    nodes_[static_cast<size_t>(index)].position.y = height;
    ++version_;
}

const std::vector<std::int32_t>& GridGraph::Runs() const {
    if (!runs_.empty() && runsVersion_ == version_) return runs_;
    const int count = paddedCount();
    const int pw = paddedWidth();
    const std::uint8_t* free = passable_.data();
    runs_.assign(static_cast<size_t>(count) * 8, -1);
    const auto at = [this](int c, int d) -> std::int32_t& {
        return runs_[static_cast<size_t>(c) * 8 + static_cast<size_t>(d)];
    };
    // Only free cells are asked, and a free cell is never on the blocked border, so its neighbours are in the grid.
    const auto opensBehind = [free](int c, int step, int side) {
        return (free[c + side] != 0 && free[c - step + side] == 0) ||
               (free[c - side] != 0 && free[c - step - side] == 0);
    };
    const auto straight = [&](int c, int d, int step, int side) {
        const int next = c + step;
        if (next < 0 || next >= count || free[next] == 0) return -1;
        if (opensBehind(next, step, side)) return 1;
        const std::int32_t after = at(next, d);
        return after > 0 ? after + 1 : after - 1;
    };
    const auto diagonal = [&](int c, int d, int sx, int sz) {
        if (free[c] == 0 || free[c + sx] == 0 || free[c + sz * pw] == 0) return -1;
        const int next = c + sx + sz * pw;
        if (free[next] == 0) return -1;
        if (at(next, sx > 0 ? 0 : 2) > 0 || at(next, sz > 0 ? 1 : 3) > 0) return 1;
        const std::int32_t after = at(next, d);
        return after > 0 ? after + 1 : after - 1;
    };
    // Each run continues the run of the next cell on, so runs towards +z (and +x) sweep backwards, the others
    // forwards; the diagonals read the straight runs, so they come after them.
    for (int c = count - 1; c >= 0; --c) {
        at(c, 0) = straight(c, 0, 1, pw);
        at(c, 1) = straight(c, 1, pw, 1);
    }
    for (int c = 0; c < count; ++c) {
        at(c, 2) = straight(c, 2, -1, pw);
        at(c, 3) = straight(c, 3, -pw, 1);
    }
    for (int c = count - 1; c >= 0; --c) {
        at(c, 4) = diagonal(c, 4, 1, 1);
        at(c, 5) = diagonal(c, 5, -1, 1);
    }
    for (int c = 0; c < count; ++c) {
        at(c, 6) = diagonal(c, 6, -1, -1);
        at(c, 7) = diagonal(c, 7, 1, -1);
    }
    runsVersion_ = version_;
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

NearestNode GridGraph::GetNearest(const Vector3& point) const {
    const float s = settings_.nodeSize;
    const float left = settings_.center.x - static_cast<float>(settings_.width) * s * 0.5f;
    const float back = settings_.center.z - static_cast<float>(settings_.depth) * s * 0.5f;
    const auto cell = [s](float v, float origin, int count) {
        const float f = std::floor((v - origin) / s);
        if (!(f >= 0.0f)) return 0;  // also NaN
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    return Answer(IndexOf(cell(point.x, left, settings_.width), cell(point.z, back, settings_.depth)), point);
}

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
        if (best >= 0 && bound * bound > bestDistance) break;
        for (int z = cz - r; z <= cz + r; ++z) {
            if (z < 0 || z >= settings_.depth) continue;
            const bool edgeRow = z == cz - r || z == cz + r;
            for (int x = cx - r; x <= cx + r; x += (edgeRow || r == 0) ? 1 : 2 * r) {
                if (x < 0 || x >= settings_.width) continue;
                const int index = IndexOf(x, z);
                if (!node(index).walkable) continue;
                const float d = FlatDistanceSquared(node(index).position, point);
                if (d < bestDistance || (d == bestDistance && index < best)) {
                    best = index;
                    bestDistance = d;
                }
            }
        }
    }
    if (best < 0) return {};
    return Answer(best, point);
}

Vector3 GridGraph::ClosestPointOnNode(int index, const Vector3& point) const {
    const Vector3 centre = node(index).position;
    const float half = settings_.nodeSize * 0.5f;
    const auto clampAxis = [half](float v, float c) { return std::isnan(v) ? c : std::clamp(v, c - half, c + half); };
    return {clampAxis(point.x, centre.x), centre.y, clampAxis(point.z, centre.z)};
}

}  // namespace engine
