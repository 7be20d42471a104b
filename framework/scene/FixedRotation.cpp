/*
 * Writes the world rotation anew in each late update, since a parent that turns would otherwise
 * carry the object with it; a new target shows from the next pass.
 */
#include "framework/scene/FixedRotation.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void FixedRotation::LateUpdate() {
    transform().SetEulerAngles(targetRotation);
}

void FixedRotation::Reflect(engine::TypeBuilder<FixedRotation>& t) {
    t.Field("targetRotation", &FixedRotation::targetRotation);
}

namespace {
const engine::TypeRegistrar<FixedRotation> registrar("FixedRotation");
}  // namespace

}  // namespace vexa
