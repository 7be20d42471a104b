// Holds the mesh a renderer on the same object draws. Until a renderer exists the mesh is kept by name.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
public:
    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }

    static void Reflect(TypeBuilder<MeshFilter>& t);

private:
    std::string mesh_;
};

}  // namespace engine
