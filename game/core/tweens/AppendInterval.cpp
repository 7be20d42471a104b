/*
 * Supplies a tween that only waits: a new sequence with a single interval, built afresh on each
 * call.
 */
#include "game/core/tweens/AppendInterval.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::Tween AppendInterval::GetTween() const {
    engine::Sequence pause = engine::Tweens::NewSequence();
    pause.AppendInterval(duration);
    return pause;
}

void AppendInterval::Reflect(engine::TypeBuilder<AppendInterval>& t) {
    // The duration is inherited, so there is no field to add here.
    t.Base<TweenElement>();
}

namespace {
const engine::TypeRegistrar<AppendInterval> registrar("AppendInterval");
}  // namespace

}  // namespace vexa
