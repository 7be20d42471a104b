/*
 * Registers TriggerType for reflection and exposes its Name field, so that the asset's label can
 * be handled by name.
 */
#include "audio/Scriptables/TriggerType.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

TriggerType::TriggerType() = default;
TriggerType::~TriggerType() = default;

void TriggerType::Reflect(engine::TypeBuilder<TriggerType>& t) {
    t.Field("Name", &TriggerType::Name);
}

namespace {
const engine::TypeRegistrar<TriggerType> registrar("TriggerType");
}  // namespace

}  // namespace vexa
