// `IMovementProvider`: anything that moves and animates from its speed (the player's controller, the agents'
// path follower); speed areas scale it through the multiplier.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class IMovementProvider {
public:
    virtual ~IMovementProvider() = default;
    virtual float CurrentSpeed() const = 0;
    // The speed that one unit of the movement mixer's parameter stands for.
    virtual float SpeedToAnimationSpeed() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual void ResetSpeedMultiplier() = 0;

    engine::Event<> StartedMoving;
    engine::Event<> StoppedMoving;
};

}  // namespace vexa
