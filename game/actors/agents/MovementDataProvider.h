// `MovementDataProvider`: always the one movement mixer it was made with (the agents').
#pragma once

#include "game/actors/animation/IMovementDataProvider.h"

namespace vexa {

class MovementDataProvider : public IMovementDataProvider {
public:
    explicit MovementDataProvider(const engine::LinearMixerTransition* transition) : _transition(transition) {}
    const engine::LinearMixerTransition* Transition() const override { return _transition; }

private:
    const engine::LinearMixerTransition* _transition;
};

}  // namespace vexa
