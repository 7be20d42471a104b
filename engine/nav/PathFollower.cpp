/*
 * Walks its owner along the corners of a path requested from the Pathfinder. SearchPath files the
 * request, OnPathComplete stores the answer, and Update spends each frame's walking distance on
 * the stored corners and derives the velocity from the move. An earlier path is still followed
 * until the new answer arrives, and a failed search leaves no path. Arrival is judged flat over x
 * and z, while walking uses up the full 3D length.
 */
#include "engine/nav/PathFollower.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// Agents stand on the ground: the node heights and their pivots need not agree, so distances here are flat.
float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The last stretch ends right at endReachedDistance_, where rounding can leave the agent a hair
// outside: with a distance of 0.2, standing 0.20005 away still counts as reached.
constexpr float kReachSlack = 1e-4f;

}  // namespace

void PathFollower::SearchPath() {
    Pathfinder* pathfinder = Pathfinder::Instance();
    if (pathfinder == nullptr) {
        Log::WarningOnce("nav.followerNoPathfinder",
                         "PathFollower: no active Pathfinder, so no path can be searched; add one to the scene", this);
        return;
    }
    if (!std::isfinite(destination_.x) || !std::isfinite(destination_.y) || !std::isfinite(destination_.z)) {
        Log::WarningOnce("nav.followerNoDestination", "PathFollower: SearchPath without a destination", this);
        return;
    }
    CancelSearch();
    // The callback captures a bare `this`, which is why OnDestroy cancels a request still
    // outstanding.
    request_ = pathfinder->RequestPath(position(), destination_, Ref<Component>(this),
                                       [this](const NavPath& path) { OnPathComplete(path); });
}

void PathFollower::OnPathComplete(const NavPath& path) {
    request_ = 0;
    ClearPath();
    if (path.status != PathStatus::Complete) return;
    path_.assign(path.vectorPath.begin(), path.vectorPath.end());
    // Point 0 is where the path starts, so walking heads for point 1; a path of one point has only
    // point 0 to offer.
    nextCorner_ = path_.size() > 1 ? 1 : 0;
    pathGraph_ = path.graph;
    pathGraphVersion_ = path.graphVersion;
}

void PathFollower::ClearPath() {
    path_.clear();
    nextCorner_ = 0;
    pathGraph_ = nullptr;
    reachedEndOfPath_ = false;
}

void PathFollower::CancelSearch() {
    if (request_ == 0) return;
    if (Pathfinder* pathfinder = Pathfinder::Instance()) pathfinder->CancelPath(request_);
    request_ = 0;
}

// The end of the path need not be the current destination_, so the distance to that is checked as
// well.
bool PathFollower::reachedDestination() const {
    return !pathPending() && reachedEndOfPath_ &&
           FlatDistance(position(), destination_) <= endReachedDistance_ + kReachSlack;
}

Vector3 PathFollower::position() const {
    return transform().position();
}

void PathFollower::GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const {
    buffer.clear();
    buffer.push_back(position());
    // The null test must stay ahead of the version() call, as ClearPath leaves pathGraph_ null.
    stale = pathPending() || path_.empty() || pathGraph_ == nullptr || pathGraph_->version() != pathGraphVersion_;
    for (size_t i = nextCorner_; i < path_.size(); ++i)
        buffer.push_back(path_[i]);
}

void PathFollower::Teleport(const Vector3& position, bool clearPath) {
    transform().SetPosition(position);
    velocity_ = Vector3(0.0f);
    if (!clearPath) return;
    CancelSearch();
    ClearPath();
}

void PathFollower::Update() {
    // Zeroed first so that every early return below reports a standing agent.
    velocity_ = Vector3(0.0f);
    if (path_.empty()) return;
    Vector3 at = position();
    const Vector3& end = path_.back();
    if (FlatDistance(at, end) <= endReachedDistance_ + kReachSlack) {
        reachedEndOfPath_ = true;
        return;
    }
    reachedEndOfPath_ = false;
    const float dt = Time::deltaTime();
    const float speed = maxSpeed_ * speedFactor_;
    // Written as negated comparisons so NaN is turned away too; the division by dt at the end
    // relies on this.
    if (!canMove_ || !(dt > 0.0f) || !(speed > 0.0f)) return;
    const Vector3 start = at;
    float budget = speed * dt;
    // One frame may pass several corners. At speed 5 and dt 0.1 the budget is 0.5: a corner 0.2
    // away leaves 0.3, which covers three tenths of a following stretch 1.0 long.
    while (budget > 0.0f && nextCorner_ < path_.size()) {
        const Vector3 corner = path_[nextCorner_];
        // The last stretch ends endReachedDistance short of the end, where the agent stops.
        const float stopShort = nextCorner_ + 1 == path_.size() ? endReachedDistance_ : 0.0f;
        const Vector3 to = corner - at;
        const float length = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        const float walk = length - stopShort;
        if (walk <= budget) {
            // Skipped when the agent already stands on the corner, where length would be a zero
            // divisor.
            if (walk > 0.0f) at += to * (walk / length);
            budget -= walk > 0.0f ? walk : 0.0f;
            // Stopping short keeps nextCorner_ on the last point, so GetRemainingPath still
            // returns it; with no stop distance the index runs past the end and the check after
            // the loop sets the flag.
            if (stopShort > 0.0f) {
                reachedEndOfPath_ = true;
                break;
            }
            ++nextCorner_;
            continue;
        }
        at += to * (budget / length);
        budget = 0.0f;
    }
    if (nextCorner_ >= path_.size()) reachedEndOfPath_ = true;
    transform().SetPosition(at);
    velocity_ = (at - start) / dt;
}

void PathFollower::OnDestroy() {
    CancelSearch();
}

void PathFollower::Reflect(TypeBuilder<PathFollower>& t) {
    t.Property("maxSpeed", &PathFollower::maxSpeed, &PathFollower::SetMaxSpeed)
        .Property("endReachedDistance", &PathFollower::endReachedDistance, &PathFollower::SetEndReachedDistance)
        .Property("canMove", &PathFollower::canMove, &PathFollower::SetCanMove);
}

namespace {
const TypeRegistrar<PathFollower> registrar("PathFollower");
}

}  // namespace engine
