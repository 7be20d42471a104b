// A mesh as data: vertex positions in the mesh's own space, with normals and triangles when it is drawn. The game
// also reads the positions (outlines handed to shaders).
#pragma once

#include <string_view>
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
    // One per vertex; a mesh without them is drawn unlit.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    // Three vertex indices a triangle, counter-clockwise seen from outside. Sub-mesh 0 is the whole list.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
    int indexCount() const { return static_cast<int>(triangles_.size()); }

    // The built-in shapes by name ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"), one unit across, shared
    // for the whole process; null for any other name.
    static const Mesh* Primitive(std::string_view name);

    static void Reflect(TypeBuilder<Mesh>& t);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
};

}  // namespace engine
