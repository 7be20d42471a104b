/*
 * Only makes the two layout fields available to reflection; the component has no behaviour of its
 * own.
 */
#include "audio/Components/FootstepSurfaceParent.h"

#include "audio/Scriptables/FootstepTriggerType.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Kept out of the header, which knows FootstepTriggerType by name only.
FootstepSurfaceParent::FootstepSurfaceParent() = default;
FootstepSurfaceParent::~FootstepSurfaceParent() = default;

void FootstepSurfaceParent::Reflect(engine::TypeBuilder<FootstepSurfaceParent>& t) {
    t.Field("triggerType", &FootstepSurfaceParent::triggerType)
        .Field("layerMaskValue", &FootstepSurfaceParent::layerMaskValue);
}

namespace {
const engine::TypeRegistrar<FootstepSurfaceParent> registrar("FootstepSurfaceParent");
}  // namespace

}  // namespace vexa
