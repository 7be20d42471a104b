// Authored settings for playing something (a clip, a mixer): what state it makes, the fade it asks for and how long it
// can last. A player keeps one state per transition object and layer.
#pragma once

#include <memory>

#include "engine/anim/AnimationTypes.h"

namespace engine {

class AnimationState;

class ITransition {
public:
    virtual ~ITransition() = default;

    virtual std::unique_ptr<AnimationState> CreateState() const = 0;
    // Settings put on the state each time the transition plays.
    virtual void Apply(AnimationState& state) const = 0;
    virtual float FadeDuration() const = 0;
    virtual FadeMode GetFadeMode() const { return FadeMode::FixedSpeed; }
    // The longest a play of it lasts from its start time to its end at its speed.
    virtual float MaximumDuration() const = 0;
};

}  // namespace engine
