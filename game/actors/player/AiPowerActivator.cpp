/*
 * Looks up a power type in the authored map and invokes the event list for the requested state; no
 * on/off state is kept, so toggling twice to the same state invokes the same list twice.
 */
#include "game/actors/player/AiPowerActivator.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AiPowerActivator::DeactivateAll() {
    // Goes through the virtual Toggle, so an override in a subclass is also applied here.
    for (const auto& [type, events] : _aiPowerEvents)
        Toggle(type, false);
}

void AiPowerActivator::Toggle(AiPowerType type, bool on) {
    auto it = _aiPowerEvents.find(type);
    if (it == _aiPowerEvents.end()) return;
    (on ? it->second.onActivate : it->second.onDeactivate).Invoke();
}

void AiPowerActivator::Events::Reflect(engine::TypeBuilder<Events>& t) {
    t.Field("onActivate", &Events::onActivate).Field("onDeactivate", &Events::onDeactivate);
}

void AiPowerActivator::Reflect(engine::TypeBuilder<AiPowerActivator>& t) {
    t.Field("_aiPowerEvents", &AiPowerActivator::_aiPowerEvents);
}

namespace {
const engine::TypeRegistrar<AiPowerActivator::Events> eventsRegistrar("AiPowerActivator.Events");
const engine::TypeRegistrar<AiPowerActivator> registrar("AiPowerActivator");
}  // namespace

}  // namespace vexa
