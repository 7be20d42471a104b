// Moves its target (in its parent's space or the world's) to an end position, starting from a set one.
#pragma once

#include "engine/core/Math.h"
#include "game/core/tweens/TweenAnimation.h"

namespace vexa {

class TweenMove : public TweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<TweenMove>& t);

    engine::Vector3 _endPosition{0.0f};
    engine::Vector3 _from{0.0f};
    bool _localPosition = true;

protected:
    engine::Tween GetTweenInternal(engine::Transform& transform) const override;
};

}  // namespace vexa
