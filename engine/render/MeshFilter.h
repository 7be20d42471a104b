// Holds the mesh a renderer on the same object draws. Until a renderer exists the mesh is kept by name; a mesh whose
// data the game reads is a shared mesh asset.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
public:
    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }
    // Null when none is set.
    Mesh* sharedMesh() const { return sharedMesh_.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh_ = Ref<Mesh>(mesh); }

    static void Reflect(TypeBuilder<MeshFilter>& t);

private:
    std::string mesh_;
    Ref<Mesh> sharedMesh_;
};

}  // namespace engine
