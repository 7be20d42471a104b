/*
 * Describes both ways of holding a mesh, by name and as a shared asset, to the reflection.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Field("mesh", &MeshFilter::mesh_).Field("sharedMesh", &MeshFilter::sharedMesh_);
}

namespace {
const TypeRegistrar<MeshFilter> registrar("MeshFilter");
}

}  // namespace engine
