/*
 * Registers the ground type with reflection as a TriggerType that adds no fields of its own.
 */
#include "audio/Scriptables/FootstepTriggerType.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void FootstepTriggerType::Reflect(engine::TypeBuilder<FootstepTriggerType>& t) {
    t.Base<TriggerType>();
}

namespace {
const engine::TypeRegistrar<FootstepTriggerType> registrar("FootstepTriggerType");
}  // namespace

}  // namespace vexa
