/*
 * Turns an authored entry into a playable tween, as a fixed frame around a step that each kind
 * supplies. GetTween resolves the target, has GetTweenInternal build the bare motion, and then
 * applies the shared settings.
 */
#include "game/core/tweens/TweenAnimation.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::Tween TweenAnimation::GetTween() const {
    engine::Transform* transform = target.Get();
    if (transform == nullptr) {
        // A new sequence has no length of its own; the interval gives it one.
        engine::Sequence pause = engine::Tweens::NewSequence();
        pause.AppendInterval(duration);
        return pause;
    }
    // The kinds receive a reference, so they need no null check on the transform.
    engine::Tween tween = GetTweenInternal(*transform);
    // These settings come after the kind's own work, so a loop count, delay or ease set inside
    // GetTweenInternal would be replaced here.
    tween.SetLoops(_loops, _loopType).SetDelay(_delay).SetEase(_ease);
    return tween;
}

void TweenAnimation::Reflect(engine::TypeBuilder<TweenAnimation>& t) {
    t.Base<TweenElement>()
        .Field("target", &TweenAnimation::target)
        .Field("_loopType", &TweenAnimation::_loopType)
        .Field("_loops", &TweenAnimation::_loops)
        .Field("_delay", &TweenAnimation::_delay)
        .Field("_ease", &TweenAnimation::_ease);
}

namespace {
const engine::TypeRegistrar<TweenAnimation> registrar("TweenAnimation");
}  // namespace

}  // namespace vexa
