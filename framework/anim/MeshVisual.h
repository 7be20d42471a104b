// A mesh with the material it is drawn with: one option of a mesh swapper. Both are named until a renderer exists;
// empty names stand for none.
#pragma once

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct MeshVisual {
    std::string mesh;
    std::string material;

    bool operator==(const MeshVisual&) const = default;
    static void Reflect(engine::TypeBuilder<MeshVisual>& t);
};

}  // namespace vexa
