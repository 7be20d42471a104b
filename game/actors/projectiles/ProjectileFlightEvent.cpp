/*
 * Registers the flight event type with reflection and exposes its trigger time and action under
 * the names of their fields.
 */
#include "game/actors/projectiles/ProjectileFlightEvent.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ProjectileFlightEvent::Reflect(engine::TypeBuilder<ProjectileFlightEvent>& t) {
    t.Field("triggerTime", &ProjectileFlightEvent::triggerTime)
        .Field("eventAction", &ProjectileFlightEvent::eventAction);
}

namespace {
const engine::TypeRegistrar<ProjectileFlightEvent> registrar("ProjectileFlightEvent");
}

}  // namespace vexa
