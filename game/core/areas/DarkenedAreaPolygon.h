// `DarkenedAreaPolygon`: hands the outline of its object's mesh to the world shaders every frame ("_VertexCount" and
// "_VertexArray"): each vertex moved by the object's world position, without its rotation or scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/Mesh.h"

namespace vexa {

class DarkenedAreaPolygon : public engine::Component {
public:
    static constexpr const char* VertexCountProperty = "_VertexCount";
    static constexpr const char* VertexArrayProperty = "_VertexArray";

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<DarkenedAreaPolygon>& t);

private:
    // The shared mesh of the object's mesh filter.
    engine::Ref<engine::Mesh> _mesh;
};

}  // namespace vexa
