/*
 * Plays each animation in one pass: the start callback, the authored call list, then the
 * completion callback, all invoked before the method returns. Callbacks are tested first because
 * invoking an empty std::function throws.
 */
#include "game/ui/lootboxes/SimpleEventToggle.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SimpleEventToggle::PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) {
    if (onStart) onStart();
    _onEnable.Invoke();
    if (onComplete) onComplete();
}

void SimpleEventToggle::PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) {
    if (onStart) onStart();
    _onDisable.Invoke();
    if (onComplete) onComplete();
}

void SimpleEventToggle::Reflect(engine::TypeBuilder<SimpleEventToggle>& t) {
    t.Base<LootBoxAnimation>()
        .Field("_onEnable", &SimpleEventToggle::_onEnable)
        .Field("_onDisable", &SimpleEventToggle::_onDisable);
}

namespace {
const engine::TypeRegistrar<SimpleEventToggle> registrar("SimpleEventToggle");
}

}  // namespace vexa
