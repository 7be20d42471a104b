/*
 * Registers the type with Renderer's reflected fields and none of its own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Base<Renderer>();
}

namespace {
const TypeRegistrar<MeshRenderer> registrar("MeshRenderer");
}

}  // namespace engine
