/*
 * Answers path requests on a later frame than the one they were made on, for whichever Pathfinder
 * holds the active slot in the process-wide NavState. The system registered at the bottom calls
 * RunFrame, which passes the frame to that instance: due graph updates go first, so the searches
 * after them see the changed graphs. RequestPath and UpdateGraphs merely queue work, while
 * ComputePath searches at once and also serves the queued requests.
 */
#include "engine/nav/Pathfinder.h"

#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/INavScanWorld.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

struct NavState {
    ComponentSlot<Pathfinder> active;
    std::shared_ptr<INavScanWorld> world;
    // Process-wide, so an id kept from a system since destroyed never names another system's request.
    std::uint64_t nextRequest = 1;
};

NavState& State() {
    static NavState state;
    return state;
}

const ProcessReset reset{[] { Pathfinder::ResetForTests(); }};

// May return null after the warning; callers still pass that on to the graphs.
const INavScanWorld* WorldForScan() {
    INavScanWorld* world = Pathfinder::scanWorld();
    if (world == nullptr) {
        Log::WarningOnce("nav.noScanWorld",
                         "Pathfinder: no scan world is installed, so graphs find no ground; install one with "
                         "Pathfinder::SetScanWorld");
    }
    return world;
}

// Compares over the ground plane, leaving height out: for a point at the origin, a candidate at
// (3, 10, 4) scores 25 and beats a best at (0, 0, 6) with 36. The strict comparison keeps the
// earlier graph on a tie.
bool Closer(const NearestNode& candidate, const NearestNode& best, const Vector3& point) {
    if (!candidate.found()) return false;
    if (!best.found()) return true;
    const auto flat = [&point](const Vector3& p) {
        const float dx = p.x - point.x;
        const float dz = p.z - point.z;
        return dx * dx + dz * dz;
    };
    return flat(candidate.position) < flat(best.position);
}

}  // namespace

Pathfinder::Pathfinder() = default;
Pathfinder::~Pathfinder() = default;

Pathfinder* Pathfinder::Instance() {
    return State().active.Get();
}

void Pathfinder::SetScanWorld(std::shared_ptr<INavScanWorld> world) {
    State().world = std::move(world);
}

INavScanWorld* Pathfinder::scanWorld() {
    return State().world.get();
}

void Pathfinder::ResetForTests() {
    State().active.Reset();
    State().world.reset();
    // Ids start at 1 because callers keep 0 to mean that no request is pending.
    State().nextRequest = 1;
}

void Pathfinder::BuildGraphs() {
    // Destroys the old graphs, so pointers to them, including those inside a NearestNode, must not
    // be used afterwards.
    graphs_.clear();
    for (const auto& settings : graphSettings_)
        graphs_.push_back(std::make_unique<GridGraph>(settings));
    built_ = true;
}

void Pathfinder::SetGraphs(std::vector<GridGraphSettings> graphs) {
    graphSettings_ = std::move(graphs);
    BuildGraphs();
}

GridGraph* Pathfinder::GetGraphByName(const std::string& name) const {
    for (const auto& graph : graphs_) {
        if (graph->name() == name) return graph.get();
    }
    return nullptr;
}

void Pathfinder::Scan() {
    if (!built_) BuildGraphs();
    const INavScanWorld* world = WorldForScan();
    for (auto& graph : graphs_)
        graph->Scan(world);
}

void Pathfinder::UpdateGraphs(const Bounds& bounds, float delay) {
    // A negative delay counts as none, so the update is due at the next flush.
    const double wait = delay > 0.0f ? static_cast<double>(delay) : 0.0;
    updates_.push_back({bounds, Time::time() + wait});
}

void Pathfinder::FlushGraphUpdates() {
    if (updates_.empty()) return;
    const double now = Time::time();
    const INavScanWorld* world = nullptr;
    bool warned = false;
    size_t kept = 0;
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].dueTime > now) {
            // Compacts in place: kept never passes i, so no unread entry is overwritten and the
            // order holds. With entries due, waiting, due, waiting, the second and fourth move to
            // slots 0 and 1 and the resize leaves two.
            updates_[kept++] = updates_[i];
            continue;
        }
        // The world is looked up at the first due update, so a flush with nothing due gives no
        // warning about a missing one.
        if (!warned) {
            world = WorldForScan();
            warned = true;
        }
        for (auto& graph : graphs_)
            graph->UpdateArea(updates_[i].bounds, world);
    }
    updates_.resize(kept);
}

void Pathfinder::SetUnwalkable(const Bounds& bounds) {
    for (auto& graph : graphs_)
        graph->SetUnwalkable(bounds);
}

NearestNode Pathfinder::GetNearest(const Vector3& point) const {
    NearestNode best;
    for (const auto& graph : graphs_) {
        const NearestNode n = graph->GetNearest(point);
        if (Closer(n, best, point)) best = n;
    }
    return best;
}

NearestNode Pathfinder::GetNearestWalkable(const Vector3& point) const {
    NearestNode best;
    for (const auto& graph : graphs_) {
        const NearestNode n = graph->GetNearestWalkable(point);
        if (Closer(n, best, point)) best = n;
    }
    return best;
}

std::uint64_t Pathfinder::RequestPath(const Vector3& start, const Vector3& end, Ref<Component> owner,
                                      PathCallback done) {
    const std::uint64_t id = State().nextRequest++;
    // The frame number stored here is what makes ProcessFrame hold the request back until a later
    // frame.
    requests_.push_back({id, start, end, Time::frameCount(), std::move(owner), std::move(done)});
    return id;
}

void Pathfinder::CancelPath(std::uint64_t request) {
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if (it->id == request) {
            requests_.erase(it);
            return;
        }
    }
}

void Pathfinder::ComputePath(const Vector3& start, const Vector3& end, NavPath& path) {
    // The caller may reuse a path, as ProcessFrame does, so old results are cleared first and
    // every early return below leaves a failed, empty path.
    path.status = PathStatus::Failed;
    path.nodes.clear();
    path.vectorPath.clear();
    path.expandedNodes = 0;
    path.graph = nullptr;
    const NearestNode from = GetNearestWalkable(start);
    if (!from.found()) return;
    const GridGraph& graph = *from.graph;
    // The end is looked up in the start's graph, not over all graphs, because a search runs within
    // a single graph.
    const NearestNode to = graph.GetNearestWalkable(end);
    if (!to.found()) return;
    search_.Search(graph, from.node, to.node, maxNodesPerSearch_, path);
    if (path.status != PathStatus::Complete) return;
    path.vectorPath.push_back(from.closestPoint);
    // The first and last nodes are replaced by the closest points to the real start and end. Nodes
    // A, B, C, D give the start point, B, C, the end point; a single node gives just the two
    // points. Writing i + 1 avoids the unsigned wrap of size() - 1 on an empty list.
    for (size_t i = 1; i + 1 < path.nodes.size(); ++i) {
        path.vectorPath.push_back(graph.node(path.nodes[i]).position);
    }
    path.vectorPath.push_back(to.closestPoint);
}

void Pathfinder::ProcessFrame() {
    FlushGraphUpdates();
    if (requests_.empty()) return;
    const std::int64_t frame = Time::frameCount();
    // Callbacks may ask for new paths: those wait for the next frame, so answer from a copy of the due ones.
    answering_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < requests_.size(); ++i) {
        if (requests_[i].frame < frame) {
            answering_.push_back(std::move(requests_[i]));
        } else {
            requests_[kept++] = std::move(requests_[i]);
        }
    }
    // The queue must be settled before any callback runs, since callbacks may add to it or cancel
    // from it.
    requests_.resize(kept);
    for (auto& request : answering_) {
        // Checked right before each answer, so an owner destroyed by an earlier callback in this
        // loop is skipped as well.
        if (request.owner.IsNull() || !request.done) continue;
        ComputePath(request.start, request.end, answer_);
        // answer_ is overwritten by the next request, so a callback that wants to keep the path
        // has to copy it.
        request.done(answer_);
    }
    answering_.clear();
}

void Pathfinder::RunFrame() {
    if (Pathfinder* pathfinder = Instance()) pathfinder->ProcessFrame();
}

void Pathfinder::Awake() {
    if (!built_) BuildGraphs();
    // Losing the claim just warns: this instance keeps its graphs, but RunFrame works on the
    // active one.
    if (!State().active.Claim(this)) {
        Log::WarningOnce("nav.secondPathfinder",
                         "Pathfinder: another path-finding system is already active; this one is ignored", this);
    }
}

void Pathfinder::OnDestroy() {
    requests_.clear();
    updates_.clear();
}

void Pathfinder::Reflect(TypeBuilder<Pathfinder>& t) {
    t.Field("graphs", &Pathfinder::graphSettings_).Field("maxNodesPerSearch", &Pathfinder::maxNodesPerSearch_);
}

namespace {

const TypeRegistrar<Pathfinder> registrar("Pathfinder");

// Exists for its initializer, which adds the frame system during static initialization; nothing
// reads the value.
[[maybe_unused]] const bool registered = [] {
    Systems::Add(FrameSlot::NavigationPaths, "navigation paths", &Pathfinder::RunFrame);
    return true;
}();

}  // namespace
}  // namespace engine
