/*
 * Copies the mesh's vertices, shifted to the object's position, into two global shader values on
 * every update. The mesh is looked up once in Awake, but the position is read anew, so a moving
 * object takes its outline along.
 */
#include "game/core/areas/DarkenedAreaPolygon.h"

#include <vector>

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/MeshFilter.h"

namespace vexa {

void DarkenedAreaPolygon::Awake() {
    if (const auto* filter = sceneObject().GetComponent<engine::MeshFilter>())
        _mesh = engine::Ref<engine::Mesh>(filter->sharedMesh());
}

void DarkenedAreaPolygon::Update() {
    const engine::Mesh* mesh = _mesh.Get();
    // Without a mesh there is no outline: another polygon's stays.
    if (mesh == nullptr) return;
    const engine::Vector3 offset = transform().position();
    std::vector<engine::Vector4> outline;
    outline.reserve(mesh->vertices().size());
    // A vertex at (1, 0, 2) on an object at (10, 0, 5) becomes (11, 0, 7), with 0 as the fourth
    // component.
    for (const engine::Vector3& v : mesh->vertices())
        outline.emplace_back(v.x + offset.x, v.y + offset.y, v.z + offset.z, 0.0f);
    // Both values are global, so with several polygons the last one updated sets the outline.
    engine::Shader::SetGlobalInt(VertexCountProperty, mesh->vertexCount());
    engine::Shader::SetGlobalVectorArray(VertexArrayProperty, outline);
}

void DarkenedAreaPolygon::Reflect(engine::TypeBuilder<DarkenedAreaPolygon>&) {}

namespace {
const engine::TypeRegistrar<DarkenedAreaPolygon> registrar("DarkenedAreaPolygon");
}

}  // namespace vexa
