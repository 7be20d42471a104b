/*
 * Applies the picked option to one skinned renderer, which takes both the mesh and the material.
 * Without a renderer the swap does nothing; an empty option list passes two empty names.
 */
#include "framework/anim/SkinnedMeshRendererSwapper.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SkinnedMeshRendererSwapper::HandleSwap(const MeshVisual& value) {
    engine::SkinnedMeshRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    renderer->SetSharedMesh(value.mesh);
    renderer->SetMaterial(value.material);
}

void SkinnedMeshRendererSwapper::Reflect(engine::TypeBuilder<SkinnedMeshRendererSwapper>& t) {
    ReflectOptions(t);
    t.Field("_renderer", &SkinnedMeshRendererSwapper::_renderer);
}

namespace {
const engine::TypeRegistrar<SkinnedMeshRendererSwapper> registrar("SkinnedMeshRendererSwapper");
}

}  // namespace vexa
