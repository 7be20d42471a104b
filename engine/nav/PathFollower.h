// An agent that walks its transform along paths of the active Pathfinder toward a destination, at up to maxSpeed,
// and stops within endReachedDistance of the path's end. It searches only when asked (SearchPath).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class GridGraph;
struct NavPath;

class PathFollower : public Component {
public:
    float maxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float speed) { maxSpeed_ = speed > 0.0f ? speed : 0.0f; }
    // Scales the walking speed (a slowing area) without changing maxSpeed.
    float speedFactor() const { return speedFactor_; }
    void SetSpeedFactor(float factor) { speedFactor_ = factor > 0.0f ? factor : 0.0f; }
    float endReachedDistance() const { return endReachedDistance_; }
    void SetEndReachedDistance(float distance) { endReachedDistance_ = distance > 0.0f ? distance : 0.0f; }
    // Off: the agent holds still but keeps its path and still takes search results.
    bool canMove() const { return canMove_; }
    void SetCanMove(bool canMove) { canMove_ = canMove; }
    const Vector3& destination() const { return destination_; }
    void SetDestination(const Vector3& destination) { destination_ = destination; }

    // Asks for a path from the current position to the destination; a search already pending is replaced.
    void SearchPath();
    bool pathPending() const { return request_ != 0; }
    bool hasPath() const { return !path_.empty(); }
    // Whether the agent stood within endReachedDistance of its path's end at its last move.
    bool reachedEndOfPath() const { return reachedEndOfPath_; }
    // The end of the path is reached and the destination lies within endReachedDistance over the ground plane.
    bool reachedDestination() const;

    Vector3 position() const;
    // The last move's displacement over its frame time; zero when it did not move.
    const Vector3& velocity() const { return velocity_; }

    // The position, then the corners still ahead. Stale when there is no path, a search is pending, or its graph
    // changed since the path was computed.
    void GetRemainingPath(std::vector<Vector3>& buffer, bool& stale) const;
    // Moves the agent at once; with clearPath the path and any pending search are dropped.
    void Teleport(const Vector3& position, bool clearPath = true);

    void Update() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<PathFollower>& t);

private:
    void OnPathComplete(const NavPath& path);
    void ClearPath();
    void CancelSearch();

    float maxSpeed_ = 1.0f;
    float speedFactor_ = 1.0f;
    float endReachedDistance_ = 0.2f;
    bool canMove_ = true;
    Vector3 destination_{std::numeric_limits<float>::infinity()};

    std::uint64_t request_ = 0;
    std::vector<Vector3> path_;
    size_t nextCorner_ = 0;
    const GridGraph* pathGraph_ = nullptr;
    std::uint64_t pathGraphVersion_ = 0;
    bool reachedEndOfPath_ = false;
    Vector3 velocity_{0.0f};
};

}  // namespace engine
