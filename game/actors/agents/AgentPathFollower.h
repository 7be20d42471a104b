// `AgentPathFollower`: the agent's walker over the navigation graph: goes to the nearest walkable point of a goal,
// says when it starts and stops, and reports its speed for the movement blend. A speed multiplier (a slowing area)
// changes how fast it really walks, not only what it reports.
#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/nav/PathFollower.h"
#include "game/actors/animation/IMovementProvider.h"

namespace vexa {

class MovementAnimationData;

class AgentPathFollower : public engine::PathFollower, public IMovementProvider {
public:
    void Init(float speed, MovementAnimationData* data);

    // Within stopDistance of the goal already, it raises StoppedMoving right after StartedMoving.
    void GoTo(engine::Vector3 point, float stopDistance);
    // Always raises StoppedMoving, even when already stopped.
    void Stop();
    // Stops unless already stopped.
    void TargetReached();
    bool IsMoving() const { return !_hasReachedDestination; }
    // 0 while stopped, else the walked speed, capped by max speed × multiplier.
    float Speed() const;
    float CurrentSpeed() const override { return Speed(); }
    float SpeedToAnimationSpeed() const override;
    void SetSpeedMultiplier(float multiplier) override;
    void ResetSpeedMultiplier() override { SetSpeedMultiplier(1.0f); }
    float SpeedMultiplier() const { return _speedMultiplier; }
    // The length still to walk; 0 while the path is stale.
    float GetCurrentPathLength() const;

    void Update() override;

    static void Reflect(engine::TypeBuilder<AgentPathFollower>& t);

private:
    void MarkReached();
    void RequestSearch();

    float _speedMultiplier = 1.0f;
    bool _hasReachedDestination = true;
    engine::Ref<MovementAnimationData> _movementAnimationData;
    // The destination of the latest search: a go-to made while a search was pending needs one more.
    engine::Vector3 _searchedDestination{std::numeric_limits<float>::infinity()};
};

}  // namespace vexa
