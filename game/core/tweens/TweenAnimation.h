// An authored tween of one transform, with its loops, delay and ease; the kinds say what value it moves.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"
#include "game/core/tweens/TweenElement.h"

namespace engine {
class Transform;
}

namespace vexa {

class TweenAnimation : public TweenElement {
public:
    // The kind's tween with loops, delay and ease applied in that order. Without a target it is a pause of the
    // same length, so the entries after it keep their timing.
    engine::Tween GetTween() const override;

    static void Reflect(engine::TypeBuilder<TweenAnimation>& t);

    engine::Ref<engine::Transform> target;
    engine::LoopType _loopType = engine::LoopType::Restart;
    int _loops = 0;
    float _delay = 0.0f;
    engine::Ease _ease = engine::Ease::Unset;

protected:
    virtual engine::Tween GetTweenInternal(engine::Transform& transform) const = 0;
};

}  // namespace vexa
