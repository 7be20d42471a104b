/*
 * Registers the ambient area type with reflection as a TriggerType that adds no fields of its own.
 */
#include "audio/Scriptables/AmbientTriggerType.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AmbientTriggerType::Reflect(engine::TypeBuilder<AmbientTriggerType>& t) {
    t.Base<TriggerType>();
}

namespace {
const engine::TypeRegistrar<AmbientTriggerType> registrar("AmbientTriggerType");
}  // namespace

}  // namespace vexa
