/*
 * Applies the two halves of the picked option to two separate components. Each reference is
 * checked on its own, so a missing filter still lets the material change, and the reverse.
 */
#include "framework/anim/MeshRendererSwapper.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void MeshRendererSwapper::HandleSwap(const MeshVisual& value) {
    if (engine::MeshFilter* filter = _filter.Get()) filter->SetMesh(value.mesh);
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetMaterial(value.material);
}

void MeshRendererSwapper::Reflect(engine::TypeBuilder<MeshRendererSwapper>& t) {
    ReflectOptions(t);
    t.Field("_filter", &MeshRendererSwapper::_filter).Field("_renderer", &MeshRendererSwapper::_renderer);
}

namespace {
const engine::TypeRegistrar<MeshRendererSwapper> registrar("MeshRendererSwapper");
}

}  // namespace vexa
