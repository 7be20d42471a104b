/*
 * Assembles the authored entries into one sequence and keeps its handle, so that a later Play can
 * stop it. The tweens are built anew on each Play, so changed entry fields take effect at the next
 * call.
 */
#include "game/core/tweens/TweenAnimator.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void TweenAnimator::OnEnable() {
    if (_playWhenEnabled) Play();
}

void TweenAnimator::Play() {
    // This must come before the handle is overwritten, or the old sequence would run on beside the
    // new one and move the same targets.
    _sequence.Kill();
    _sequence = engine::Tweens::NewSequence();
    if (_timeScaleIndependent) _sequence.SetUpdate(true);
    _sequence.SetTarget(&transform());
    for (const auto& element : _animationElements) {
        // An empty slot in the authored list adds nothing, not even a pause.
        if (element == nullptr) continue;
        // With A appended (1 s), B joined (2 s) and C appended, without loops or delays, A and B
        // start at 0 s and C at 2 s, once both have ended.
        if (element->AppendType() == ElementAppendType::Join) {
            _sequence.Join(element->GetTween());
        } else {
            _sequence.Append(element->GetTween());
        }
    }
}

void TweenAnimator::Reflect(engine::TypeBuilder<TweenAnimator>& t) {
    t.Field("_animationElements", &TweenAnimator::_animationElements)
        .Field("_playWhenEnabled", &TweenAnimator::_playWhenEnabled)
        .Field("_timeScaleIndependent", &TweenAnimator::_timeScaleIndependent)
        .Method("Play", &TweenAnimator::Play);
}

namespace {
const engine::TypeRegistrar<TweenAnimator> registrar("TweenAnimator");
}  // namespace

}  // namespace vexa
