/*
 * Builds the built-in shapes in code and hands them out by name. Flat faces come from AddQuad and
 * round shapes from MakeRevolved, both of which fill vertex, normal and index lists that are then
 * moved into a mesh. Primitive makes the whole set on its first call and only looks names up
 * afterwards.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// The face points along u cross w, so swapping the two edges turns it round: u along +x and w
// along +y face +z. The edges must not be parallel, or there is no normal to normalise.
void AddQuad(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<int>& t, Vector3 origin, Vector3 u,
             Vector3 w) {
    const Vector3 normal = glm::normalize(glm::cross(u, w));
    // Taken before the corners are added: a second quad starts at 4 and gets the indices 4, 5, 6,
    // 4, 6, 7.
    const int base = static_cast<int>(v.size());
    for (const Vector3& p : {origin, origin + u, origin + u + w, origin + w}) {
        v.push_back(p);
        n.push_back(normal);
    }
    for (const int i : {0, 1, 2, 0, 2, 3})
        t.push_back(base + i);
}

// Faces share no corners, since each needs its own normal for hard edges: 24 vertices and 36
// indices.
std::unique_ptr<Mesh> MakeCube() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<int> t;
    const float h = 0.5f;
    AddQuad(v, n, t, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});   // +z
    AddQuad(v, n, t, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});  // -z
    AddQuad(v, n, t, {h, -h, h}, {0, 0, -1}, {0, 1, 0});   // +x
    AddQuad(v, n, t, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});  // -x
    AddQuad(v, n, t, {-h, h, h}, {1, 0, 0}, {0, 0, -1});   // +y
    AddQuad(v, n, t, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});  // -y
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// A surface of revolution around y: rings from the bottom up, each a radius at a height with its normal's slope.
struct Ring {
    float y;
    float radius;
    float normalY;  // the normal's y before it is normalised against the radius direction
    float normalR;
};

// Each neighbouring pair of rings is joined by a band of two triangles per segment, so rings must
// run from the bottom up for the faces to point outward.
std::unique_ptr<Mesh> MakeRevolved(const std::vector<Ring>& rings, int segments) {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<int> t;
    for (const Ring& ring : rings) {
        // The first column is repeated at the full turn, 25 vertices for 24 segments, so that no
        // band has to wrap its indices.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            v.emplace_back(ring.radius * c, ring.y, ring.radius * sn);
            // The tiny offset keeps a zero vector from being normalised.
            n.push_back(glm::normalize(Vector3(ring.normalR * c, ring.normalY, ring.normalR * sn) + Vector3(1e-7f)));
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r) {
        for (int s = 0; s < segments; ++s) {
            // With a stride of 25, ring 1 and segment 0 give a = 25, b = 26, c = 50 and d = 51,
            // where c and d lie on the next ring up.
            const int a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            for (const int i : {a, c, b, b, c, d})
                t.push_back(i);
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// Radius 0.5, around y; a capsule's two halves are `middle` above and below the centre (2 tall with its caps).
std::unique_ptr<Mesh> MakeSphereLike(float middle, int stacks) {
    std::vector<Ring> rings;
    const float r = 0.5f;
    for (int i = 0; i <= stacks; ++i) {
        // The angle runs from -90 to 90 degrees, so the first and last rings shrink to the poles.
        const float phi = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / stacks;
        const float y = r * std::sin(phi), radius = r * std::cos(phi);
        // Only an even stack count has a ring exactly here, at i = 8 of 16. A capsule doubles it
        // to form the straight side; a sphere keeps one ring, which avoids a band of no height.
        if (2 * i == stacks) {
            rings.push_back({-middle, r, 0.0f, 1.0f});
            if (middle > 0.0f) rings.push_back({middle, r, 0.0f, 1.0f});
        } else {
            // Each half moves away from the centre: with middle at 0.5 the lowest ring goes from
            // -0.5 to -1.
            rings.push_back({y + (2 * i < stacks ? -middle : middle), radius, std::sin(phi), std::cos(phi)});
        }
    }
    return MakeRevolved(rings, 24);
}

// The rim rings appear twice at the same place, once with the cap's normal and once with the
// side's, to keep the edge sharp. The bands between the twins have no area.
std::unique_ptr<Mesh> MakeCylinder() {
    return MakeRevolved({{-1.0f, 0.0f, -1.0f, 0.0f},
                         {-1.0f, 0.5f, -1.0f, 0.0f},
                         {-1.0f, 0.5f, 0.0f, 1.0f},
                         {1.0f, 0.5f, 0.0f, 1.0f},
                         {1.0f, 0.5f, 1.0f, 0.0f},
                         {1.0f, 0.0f, 1.0f, 0.0f}},
                        24);
}

std::unique_ptr<Mesh> MakePlane(float size) {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<int> t;
    const float h = size * 0.5f;
    // The second edge runs towards -z so that the face points up; size 10 spans -5 to 5.
    AddQuad(v, n, t, {-h, 0, h}, {size, 0, 0}, {0, 0, -size});
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

std::unique_ptr<Mesh> MakeQuad() {
    auto mesh = std::make_unique<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<int> t;
    AddQuad(v, n, t, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

}  // namespace

const Mesh* Mesh::Primitive(std::string_view name) {
    // Never destroyed: draws queued by components may name them until the process ends.
    static const auto* shapes = [] {
        // The transparent comparison lets find take a string_view without building a string.
        auto* made = new std::map<std::string, std::unique_ptr<Mesh>, std::less<>>();
        (*made)["Cube"] = MakeCube();
        (*made)["Sphere"] = MakeSphereLike(0.0f, 16);
        (*made)["Capsule"] = MakeSphereLike(0.5f, 16);
        (*made)["Cylinder"] = MakeCylinder();
        (*made)["Plane"] = MakePlane(10.0f);
        (*made)["Quad"] = MakeQuad();
        return made;
    }();
    auto it = shapes->find(name);
    return it != shapes->end() ? it->second.get() : nullptr;
}

void Mesh::Reflect(TypeBuilder<Mesh>& t) {
    t.Field("vertices", &Mesh::vertices_).Field("normals", &Mesh::normals_).Field("triangles", &Mesh::triangles_);
}

namespace {
const TypeRegistrar<Mesh> registrar("Mesh");
}

}  // namespace engine
