// `MovementAnimationData`: how an agent's movement clips blend: a linear mixer driven by speed / `AnimationSpeed`.
#pragma once

#include "engine/anim/LinearMixerTransition.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class MovementAnimationData : public engine::DataAsset {
public:
    // The movement speed that maps to mixer parameter 1.
    float AnimationSpeed() const { return _animationSpeed; }
    const engine::LinearMixerTransition& MovementTransition() const { return _movementTransition; }

    static void Reflect(engine::TypeBuilder<MovementAnimationData>& t);

private:
    float _animationSpeed = 1.0f;
    engine::LinearMixerTransition _movementTransition;
};

}  // namespace vexa
