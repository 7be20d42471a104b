/*
 * Registers the skinned renderer for reflection, declaring Renderer as its base and adding the
 * shared mesh's name.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>().Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_);
}

namespace {
const TypeRegistrar<SkinnedMeshRenderer> registrar("SkinnedMeshRenderer");
}

}  // namespace engine
