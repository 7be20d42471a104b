// Scales its target to an end scale, starting from a set scale.
#pragma once

#include "engine/core/Math.h"
#include "game/core/tweens/TweenAnimation.h"

namespace vexa {

class TweenScale : public TweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<TweenScale>& t);

    engine::Vector3 _endScale{1.0f};
    engine::Vector3 _from{0.0f};

protected:
    engine::Tween GetTweenInternal(engine::Transform& transform) const override;
};

}  // namespace vexa
