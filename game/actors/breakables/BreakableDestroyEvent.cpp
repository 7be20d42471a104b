/*
 * Passes the breakable's Broke event on to an authored event list. The subscription is added in
 * OnEnable and removed in OnDisable with the same object and method, so a break that happens while
 * the component is disabled is missed and not replayed on the next enable.
 */
#include "game/actors/breakables/BreakableDestroyEvent.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"

namespace vexa {

void BreakableDestroyEvent::OnEnable() {
    if (BreakableObject* breakable = _breakableObject.Get())
        breakable->Broke.Add(this, &BreakableDestroyEvent::OnBroke);
}

void BreakableDestroyEvent::OnDisable() {
    if (BreakableObject* breakable = _breakableObject.Get())
        breakable->Broke.Remove(this, &BreakableDestroyEvent::OnBroke);
}

void BreakableDestroyEvent::OnBroke(BreakableObject&) {
    _onDestroyEvent.Invoke();
}

void BreakableDestroyEvent::Reflect(engine::TypeBuilder<BreakableDestroyEvent>& t) {
    t.Field("_breakableObject", &BreakableDestroyEvent::_breakableObject)
        .Field("_onDestroyEvent", &BreakableDestroyEvent::_onDestroyEvent);
}

namespace {
const engine::TypeRegistrar<BreakableDestroyEvent> registrar("BreakableDestroyEvent");
}

}  // namespace vexa
