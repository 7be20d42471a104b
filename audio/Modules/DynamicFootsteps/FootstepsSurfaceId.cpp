/*
 * Registers the component under its name and exposes its one field, triggerType, to reflection.
 * Constructor and destructor are defined here, where FootstepTriggerType is a complete type.
 */
#include "audio/Modules/DynamicFootsteps/FootstepsSurfaceId.h"

#include "audio/Scriptables/FootstepTriggerType.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

FootstepsSurfaceId::FootstepsSurfaceId() = default;
FootstepsSurfaceId::~FootstepsSurfaceId() = default;

void FootstepsSurfaceId::Reflect(engine::TypeBuilder<FootstepsSurfaceId>& t) {
    t.Field("triggerType", &FootstepsSurfaceId::triggerType);
}

namespace {
const engine::TypeRegistrar<FootstepsSurfaceId> registrar("FootstepsSurfaceId");
}  // namespace

}  // namespace vexa
