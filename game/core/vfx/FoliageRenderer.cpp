/*
 * Registers the marker component by name; it has no fields to reflect.
 */
#include "game/core/vfx/FoliageRenderer.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void FoliageRenderer::Reflect(engine::TypeBuilder<FoliageRenderer>&) {}

namespace {
const engine::TypeRegistrar<FoliageRenderer> registrar("FoliageRenderer");
}

}  // namespace vexa
