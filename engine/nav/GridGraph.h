// A named grid of nodes over the ground: scanned from the world, updated over bounds, asked for the nearest node.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/GridGraphSettings.h"
#include "engine/nav/NavTypes.h"

namespace engine {

class INavScanWorld;

class GridGraph {
public:
    // Nodes start unwalkable until the first scan. Sizes below 1 node and node sizes at or below 0 are raised.
    explicit GridGraph(GridGraphSettings settings);

    const GridGraphSettings& settings() const { return settings_; }
    const std::string& name() const { return settings_.name; }
    int width() const { return settings_.width; }
    int depth() const { return settings_.depth; }
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    const GridNode& node(int index) const { return nodes_[static_cast<size_t>(index)]; }
    int IndexOf(int x, int z) const { return z * settings_.width + x; }
    int XOf(int index) const { return index % settings_.width; }
    int ZOf(int index) const { return index / settings_.width; }
    // Bumped by every change of a node, so a path computed before it can tell it is stale.
    std::uint64_t version() const { return version_; }

    // Walkability as one byte a node on a grid with a blocked border one node wide, so a search steps to its
    // neighbours without bounds checks. Node (x, z) is at (z + 1) * paddedWidth() + x + 1.
    int paddedWidth() const { return settings_.width + 2; }
    int PaddedOf(int index) const { return (ZOf(index) + 1) * paddedWidth() + XOf(index) + 1; }
    int IndexOfPadded(int padded) const { return IndexOf(padded % paddedWidth() - 1, padded / paddedWidth() - 1); }
    int paddedDepth() const { return settings_.depth + 2; }
    int paddedCount() const { return paddedWidth() * paddedDepth(); }
    const std::vector<std::uint8_t>& passable() const { return passable_; }
    // Per padded cell c, eight entries at 8c + d for the directions d = +x, +z, -x, -z, then the diagonals (+x+z),
    // (-x+z), (-x-z), (+x-z). Straight: the steps to the first cell on where a side cell opens up behind a wall (a
    // way round that only that cell gives), or minus the steps to the first wall. Diagonal: the steps to the first
    // cell from which a straight run on (along either of the diagonal's axes) finds such a cell, or minus the step
    // that would hit a wall or squeeze past a corner. A search reads a whole run in one look-up. The table is brought
    // up to date on first use after a change, since changes come in bursts (a scan sets every node): a small change
    // redoes only the entries that depend on it, a large one the whole table.
    const std::vector<std::int32_t>& Runs() const;

    // Re-reads every node from the world; a null world leaves every node unwalkable.
    void Scan(const INavScanWorld* world);
    // Re-reads the nodes whose cells overlap the bounds' footprint.
    void UpdateArea(const Bounds& bounds, const INavScanWorld* world);
    // Marks the nodes whose cells overlap the bounds' footprint unwalkable, until they are read again.
    void SetUnwalkable(const Bounds& bounds);
    // Sets one node directly, for authored tweaks and tests.
    void SetNode(int index, bool walkable, float height);

    // The node whose cell holds the point's footprint, clamped to the grid's edge.
    NearestNode GetNearest(const Vector3& point) const;
    // The walkable node closest to the point over the ground plane (ties: the lower index); none when no node is.
    NearestNode GetNearestWalkable(const Vector3& point) const;
    // The point of the node's cell closest to `point`, at the node's height.
    Vector3 ClosestPointOnNode(int index, const Vector3& point) const;

private:
    Vector3 CellCentre(int x, int z) const;
    void ScanNode(int index, const INavScanWorld* world);
    void SetWalkable(int index, bool walkable);
    NearestNode Answer(int index, const Vector3& point) const;
    // The cells overlapping the footprint, as an inclusive index rectangle; false when none do.
    bool CellsIn(const Bounds& bounds, int& x0, int& z0, int& x1, int& z1) const;
    // One entry of the run table from the cells and the entries it reads.
    std::int32_t RunAt(int cell, int direction) const;
    void BuildAllRuns() const;
    // Redoes the entries that read a cell of the padded rectangle, and those that read them in turn.
    void UpdateRuns(int px0, int pz0, int px1, int pz1) const;

    GridGraphSettings settings_;
    std::vector<GridNode> nodes_;
    std::vector<std::uint8_t> passable_;
    mutable std::vector<std::int32_t> runs_;
    // Padded cells whose walkability changed since the table was last brought up to date.
    mutable bool runsDirty_ = false;
    mutable int dirtyX0_ = 0, dirtyZ0_ = 0, dirtyX1_ = 0, dirtyZ1_ = 0;
    mutable std::vector<std::uint32_t> runMarks_;
    mutable std::uint32_t runMark_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
