/*
 * Registers the component type under its name, with no fields to read or write.
 */
#include "framework/render/GrassPosGeneratorFromMesh.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GrassPosGeneratorFromMesh::Reflect(engine::TypeBuilder<GrassPosGeneratorFromMesh>&) {}

namespace {
const engine::TypeRegistrar<GrassPosGeneratorFromMesh> registrar("GrassPosGeneratorFromMesh");
}

}  // namespace vexa
