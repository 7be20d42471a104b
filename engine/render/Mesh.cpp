#include "engine/render/Mesh.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Mesh::Reflect(TypeBuilder<Mesh>& t) {
    t.Field("vertices", &Mesh::vertices_);
}

namespace {
const TypeRegistrar<Mesh> registrar("Mesh");
}

}  // namespace engine
