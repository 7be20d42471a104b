// `ProjectileFlightEvent`: an authored reaction of a landing marker once the flight has come down to a moment.
#pragma once

#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct ProjectileFlightEvent {
    // The remaining flight time, normalised (1 at the launch, 0 at the landing), from which the event fires.
    float triggerTime = 0.0f;
    engine::EventList eventAction;

    static void Reflect(engine::TypeBuilder<ProjectileFlightEvent>& t);
};

}  // namespace vexa
