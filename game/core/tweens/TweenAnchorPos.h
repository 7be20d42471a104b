// Moves its target's anchored position as an interface rectangle to an end point, starting from a set one.
#pragma once

#include "engine/core/Math.h"
#include "game/core/tweens/TweenAnimation.h"

namespace vexa {

class TweenAnchorPos : public TweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<TweenAnchorPos>& t);

    engine::Vector2 _endAnchorPos{0.0f};
    engine::Vector2 _from{0.0f};

protected:
    engine::Tween GetTweenInternal(engine::Transform& transform) const override;
};

}  // namespace vexa
