/*
 * Describes both names to reflection under one type, which the mesh swappers use for their
 * options.
 */
#include "framework/anim/MeshVisual.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void MeshVisual::Reflect(engine::TypeBuilder<MeshVisual>& t) {
    t.Field("mesh", &MeshVisual::mesh).Field("material", &MeshVisual::material);
}

namespace {
const engine::TypeRegistrar<MeshVisual> registrar("MeshVisual");
}

}  // namespace vexa
