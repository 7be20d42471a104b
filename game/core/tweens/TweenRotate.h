// Turns its target (locally or in the world) to end Euler angles the shortest way, starting from set ones.
#pragma once

#include "engine/core/Math.h"
#include "game/core/tweens/TweenAnimation.h"

namespace vexa {

class TweenRotate : public TweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<TweenRotate>& t);

    engine::Vector3 _endRotation{0.0f};
    engine::Vector3 _from{0.0f};
    bool _localRotation = true;

protected:
    engine::Tween GetTweenInternal(engine::Transform& transform) const override;
};

}  // namespace vexa
