// `HumanoidSkinData`: a humanoid's mesh and material, held by name until meshes and materials exist.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class HumanoidSkinData {
public:
    const std::string& Mesh() const { return _mesh; }
    const std::string& Material() const { return _material; }

    static void Reflect(engine::TypeBuilder<HumanoidSkinData>& t);

private:
    std::string _mesh;
    std::string _material;
};

}  // namespace vexa
