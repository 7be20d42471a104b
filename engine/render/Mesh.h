// A mesh as data: its vertex positions in the mesh's own space. Headless runs draw nothing; the positions are read by
// the game (outlines handed to shaders).
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class Mesh : public DataAsset {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    static void Reflect(TypeBuilder<Mesh>& t);

private:
    std::vector<Vector3> vertices_;
};

}  // namespace engine
