/*
 * Follows the target's `Died` event while enabled and passes it on to the authored event list.
 */
#include "game/actors/targets/OnDeathEvents.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void OnDeathEvents::OnEnable() {
    if (Target* target = _target.Get()) target->Died.Add(this, &OnDeathEvents::OnDied);
}

void OnDeathEvents::OnDisable() {
    // Mirrors `OnEnable`, so that enabling again does not leave two subscriptions; a missing
    // target is skipped in both.
    if (Target* target = _target.Get()) target->Died.Remove(this, &OnDeathEvents::OnDied);
}

void OnDeathEvents::OnDied(Target&) {
    _onDeathEvent.Invoke();
}

void OnDeathEvents::Reflect(engine::TypeBuilder<OnDeathEvents>& t) {
    t.Field("_target", &OnDeathEvents::_target).Field("_onDeathEvent", &OnDeathEvents::_onDeathEvent);
}

namespace {
const engine::TypeRegistrar<OnDeathEvents> registrar("OnDeathEvents");
}

}  // namespace vexa
