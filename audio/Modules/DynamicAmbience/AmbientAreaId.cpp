/*
 * Makes the area marker and its ambient area type known to the engine's reflection, so that the
 * type can be set as a named field.
 */
#include "audio/Modules/DynamicAmbience/AmbientAreaId.h"

#include "audio/Scriptables/AmbientTriggerType.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AmbientAreaId::AmbientAreaId() = default;
AmbientAreaId::~AmbientAreaId() = default;

void AmbientAreaId::Reflect(engine::TypeBuilder<AmbientAreaId>& t) {
    t.Field("AmbientAreaType", &AmbientAreaId::AmbientAreaType);
}

namespace {
const engine::TypeRegistrar<AmbientAreaId> registrar("AmbientAreaId");
}  // namespace

}  // namespace vexa
