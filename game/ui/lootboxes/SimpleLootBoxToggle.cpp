/*
 * Fulfils the animation contract without visuals: start and completion run back to back before the
 * method returns, so whatever the caller hangs on completion happens within the same call. Empty
 * callbacks are skipped.
 */
#include "game/ui/lootboxes/SimpleLootBoxToggle.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SimpleLootBoxToggle::PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) {
    if (onStart) onStart();
    if (onComplete) onComplete();
}

void SimpleLootBoxToggle::PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) {
    if (onStart) onStart();
    if (onComplete) onComplete();
}

void SimpleLootBoxToggle::Reflect(engine::TypeBuilder<SimpleLootBoxToggle>& t) {
    t.Base<LootBoxAnimation>();
}

namespace {
const engine::TypeRegistrar<SimpleLootBoxToggle> registrar("SimpleLootBoxToggle");
}

}  // namespace vexa
