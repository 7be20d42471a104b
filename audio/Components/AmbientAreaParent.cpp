/*
 * Registers the component under its type name with its two fields, so both can be reached by name;
 * there is no behaviour here beyond that.
 */
#include "audio/Components/AmbientAreaParent.h"

#include "audio/Scriptables/AmbientTriggerType.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AmbientAreaParent::AmbientAreaParent() = default;
AmbientAreaParent::~AmbientAreaParent() = default;

void AmbientAreaParent::Reflect(engine::TypeBuilder<AmbientAreaParent>& t) {
    t.Field("AreaType", &AmbientAreaParent::AreaType).Field("layerMaskValue", &AmbientAreaParent::layerMaskValue);
}

namespace {
const engine::TypeRegistrar<AmbientAreaParent> registrar("AmbientAreaParent");
}  // namespace

}  // namespace vexa
