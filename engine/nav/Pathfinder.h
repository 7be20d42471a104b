// The scene's path-finding system: its named grid graphs, graph updates (queued, delayed, flushed) and the path
// requests it answers on the next frame. The first one awake is the active one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/GridGraphSettings.h"
#include "engine/nav/GridPathSearch.h"
#include "engine/nav/NavTypes.h"

namespace engine {

template <class T>
class TypeBuilder;

class GridGraph;
class INavScanWorld;

class Pathfinder : public Component {
public:
    using PathCallback = std::function<void(const NavPath&)>;

    Pathfinder();
    ~Pathfinder() override;

    // The active system, or null when none is awake.
    static Pathfinder* Instance();
    // The world every scan reads; physics installs itself here. Without one, scans find no ground.
    static void SetScanWorld(std::shared_ptr<INavScanWorld> world);
    static INavScanWorld* scanWorld();
    static void ResetForTests();

    // Replaces the graphs (as content does before Awake); their nodes are unwalkable until scanned.
    void SetGraphs(std::vector<GridGraphSettings> graphs);
    const std::vector<std::unique_ptr<GridGraph>>& graphs() const { return graphs_; }
    // The first graph with that name, or null.
    GridGraph* GetGraphByName(const std::string& name) const;

    // Re-reads every graph from the world at once.
    void Scan();
    // Queues an update of every graph over the bounds, applied by the next flush, or on its own before the next
    // path search; a delay in seconds of scaled time holds it back that long.
    void UpdateGraphs(const Bounds& bounds, float delay = 0.0f);
    // Applies every queued update whose time has come, in the order they were queued.
    void FlushGraphUpdates();
    int queuedGraphUpdates() const { return static_cast<int>(updates_.size()); }
    // Marks the nodes over the bounds unwalkable in every graph.
    void SetUnwalkable(const Bounds& bounds);

    // Over all graphs, the closest answer to the point (ties: the earlier graph).
    NearestNode GetNearest(const Vector3& point) const;
    NearestNode GetNearestWalkable(const Vector3& point) const;

    // Asks for a path; `done` runs on a later frame (in the navigation-paths slot), unless `owner` is gone by
    // then or the request was cancelled. Returns the request's id.
    std::uint64_t RequestPath(const Vector3& start, const Vector3& end, Ref<Component> owner, PathCallback done);
    void CancelPath(std::uint64_t request);
    int pendingPaths() const { return static_cast<int>(requests_.size()); }
    // Jump points a search may expand before it gives up: a hopeless request on a large graph ends there.
    int maxNodesPerSearch() const { return maxNodesPerSearch_; }
    void SetMaxNodesPerSearch(int nodes) { maxNodesPerSearch_ = nodes < 1 ? 1 : nodes; }

    // Computes a path now: start and end go to their nearest walkable nodes of the graph nearest the start.
    void ComputePath(const Vector3& start, const Vector3& end, NavPath& path);
    // The frame's work: due graph updates, then the requests made on earlier frames, oldest first.
    void ProcessFrame();
    // The navigation-paths slot's system: the active system's frame work.
    static void RunFrame();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Pathfinder>& t);

private:
    struct QueuedUpdate {
        Bounds bounds;
        double dueTime = 0.0;
    };
    struct Request {
        std::uint64_t id = 0;
        Vector3 start{0.0f};
        Vector3 end{0.0f};
        std::int64_t frame = 0;
        Ref<Component> owner;
        PathCallback done;
    };
    void BuildGraphs();

    std::vector<GridGraphSettings> graphSettings_;
    std::vector<std::unique_ptr<GridGraph>> graphs_;
    std::vector<QueuedUpdate> updates_;
    std::vector<Request> requests_;
    std::vector<Request> answering_;
    GridPathSearch search_;
    NavPath answer_;
    int maxNodesPerSearch_ = 20000;
    bool built_ = false;
};

}  // namespace engine
