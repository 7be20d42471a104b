/*
 * Registers the base renderer for reflection and exposes its material name as "material".
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("material", &Renderer::material_);
}

namespace {
const TypeRegistrar<Renderer> registrar("Renderer");
}

}  // namespace engine
