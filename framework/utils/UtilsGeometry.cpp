/*
 * Evaluates Bézier points, tests points against a camera, and scales a model to fit an interface
 * rectangle. The fit takes the longest path: LocalBox measures each mesh, WorldBox moves that box
 * into the world where needed, Join merges the results, and the merged box gives the scale and the
 * offset. The helpers keep no state; a box of no size at the origin means that nothing has been
 * joined yet.
 */
#include <algorithm>
#include <optional>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Utils.h"

namespace vexa {

namespace {

bool IsEmptyBox(const engine::Bounds& b) {
    // Squared lengths are compared, so centre and extents must each be shorter than 1e-5.
    return glm::dot(b.center, b.center) < 1e-10f && glm::dot(b.extents, b.extents) < 1e-10f;
}

// The first box replaces an empty running box; later ones grow it.
void Join(engine::Bounds& into, const engine::Bounds& box) {
    // Growing an empty box instead would pull the origin in: a mesh spanning 5 to 6 on an axis
    // would come out as 0 to 6.
    if (IsEmptyBox(into)) {
        into = box;
    } else {
        into.Encapsulate(box);
    }
}

// The mesh's box in its own space; none for a mesh without vertices.
std::optional<engine::Bounds> LocalBox(const engine::Mesh* mesh) {
    if (mesh == nullptr || mesh->vertices().empty()) return std::nullopt;
    // Starts from a real vertex, since starting from zero would force the origin into the box.
    engine::Vector3 lo = mesh->vertices().front();
    engine::Vector3 hi = lo;
    for (const engine::Vector3& v : mesh->vertices()) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Stored as centre and half size: 1 to 3 on an axis becomes centre 2, extent 1.
    return engine::Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// The world box around the transformed corners of a local box.
engine::Bounds WorldBox(const engine::Bounds& local, const engine::Transform& at) {
    engine::Bounds world{at.TransformPoint(local.min()), engine::Vector3(0.0f)};
    // Rotation can make any corner the outermost, so all eight are taken. The bits of the index
    // choose max over min for x, y and z: corner 5 (binary 101) is max x, min y, max z. Corner 0
    // is the starting point above.
    for (int corner = 1; corner < 8; ++corner) {
        const engine::Vector3 pick((corner & 1) != 0 ? local.max().x : local.min().x,
                                   (corner & 2) != 0 ? local.max().y : local.min().y,
                                   (corner & 4) != 0 ? local.max().z : local.min().z);
        world.Encapsulate(at.TransformPoint(pick));
    }
    return world;
}

const engine::Mesh* MeshOf(const engine::MeshFilter& filter) {
    // An assigned mesh wins over the primitive; LocalBox copes with a null result.
    return filter.sharedMesh() != nullptr ? filter.sharedMesh() : engine::Mesh::Primitive(filter.mesh());
}

}  // namespace

engine::Vector3 Utils::GetCubicCoordinates(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                           const engine::Vector3& p2, const engine::Vector3& p3) {
    // The four weights sum to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs them 1/8, 3/8,
    // 3/8, 1/8.
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vector3 Utils::GetQuadraticCoordinates(float t, const engine::Vector3& start, const engine::Vector3& middle,
                                               const engine::Vector3& end) {
    // The curve is drawn toward `middle` without passing through it in general: at t = 0.5 the
    // weights are 1/4, 1/2, 1/4.
    const float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * middle + t * t * end;
}

bool Utils::IsPointVisibleByCamera(const engine::Vector3& point, const engine::Camera& camera, float margin) {
    const engine::Vector3 v = camera.WorldToViewportPoint(point);
    // The depth test is needed because a point behind the camera can project to x and y inside the
    // view. A margin of 0.1 accepts -0.1 to 1.1.
    return v.z > 0.0f && v.x >= -margin && v.x <= 1.0f + margin && v.y >= -margin && v.y <= 1.0f + margin;
}

bool Utils::VisibleByCamera(std::span<const engine::Vector3> corners, const engine::Camera& camera) {
    // The screen size is read on every call so that a resized window is seen.
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // Only the corners count: a shape that covers the screen with every corner outside it gives
    // false, as does an empty list.
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 s = camera.WorldToScreenPoint(corner);
        if (screen.Contains({s.x, s.y})) return true;
    }
    return false;
}

void Utils::FitObjectToRect(engine::Transform& object, const engine::SceneObject& model,
                            const engine::RectTransform& rect, engine::Transform& scaleNode, engine::Bounds& bounds,
                            bool positionToBoundsCenter, float relativeScale, bool worldSpaceMeshBounds) {
    engine::Bounds box;
    bool any = false;
    if (worldSpaceMeshBounds) {
        for (const engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(false)) {
            any = true;
            const engine::MeshFilter* filter = renderer->sceneObject().GetComponent<engine::MeshFilter>();
            const std::optional<engine::Bounds> local = filter != nullptr ? LocalBox(MeshOf(*filter)) : std::nullopt;
            if (local) Join(box, WorldBox(*local, renderer->transform()));
        }
    } else {
        for (const engine::MeshFilter* filter : model.GetComponentsInChildren<engine::MeshFilter>(false)) {
            const std::optional<engine::Bounds> local = LocalBox(MeshOf(*filter));
            if (!local) continue;  // a holder without a mesh
            any = true;
            Join(box, *local);
        }
    }
    // Skinned boxes are joined in world space in both modes, even when the boxes above are local.
    for (const engine::SkinnedMeshRenderer* skinned :
         model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        any = true;
        if (const std::optional<engine::Bounds> local = LocalBox(engine::Mesh::Primitive(skinned->sharedMesh())))
            Join(box, WorldBox(*local, skinned->transform()));
    }
    // Written before the early return, so the caller gets the box even when the nodes are left
    // alone.
    bounds = any ? box : engine::Bounds{};
    const engine::Vector3 size = bounds.size();
    // A flat or empty box has no scale that fits it: the nodes stay as they were rather than taking an endless one.
    if (!any || size.x <= 0.0f || size.y <= 0.0f) return;
    const engine::Rect area = rect.rect();
    // The smaller ratio keeps both axes inside: a 200 x 100 rectangle at 0.6 with a 2 x 3 box
    // gives min(120 / 2, 60 / 3) = 20. Depth plays no part.
    const float scale = std::min(area.width * relativeScale / size.x, area.height * relativeScale / size.y);
    scaleNode.SetLocalScale(engine::Vector3(scale));
    // The offset is the centre as measured, without the scale just set.
    if (positionToBoundsCenter) object.SetLocalPosition(-bounds.center);
}

}  // namespace vexa
