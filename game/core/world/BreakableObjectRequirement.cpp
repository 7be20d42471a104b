/*
 * Registers the abstract base of breakable requirements with reflection; it has no fields, so its
 * registration body is empty.
 */
#include "game/core/world/BreakableObjectRequirement.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void BreakableObjectRequirement::Reflect(engine::TypeBuilder<BreakableObjectRequirement>&) {}

namespace {
const engine::TypeRegistrar<BreakableObjectRequirement> registrar("BreakableObjectRequirement");
}

}  // namespace vexa
