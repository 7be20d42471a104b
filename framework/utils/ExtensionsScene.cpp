/*
 * Scene helpers for finding and destroying nodes, layers, scale, visibility of corners on screen,
 * bounds and collider radii. They work on the objects passed in and keep nothing between calls.
 * FindDeepChild repeats the path lookup of FindPath down the hierarchy, and both visibility tests
 * rest on one corner count.
 */
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// A direct child by name, or by a slash-separated path of names ("Panel/Label").
engine::Transform* FindPath(const engine::Transform& parent, std::string_view path) {
    const engine::Transform* node = &parent;
    for (;;) {
        const size_t slash = path.find('/');
        engine::Transform* next = node->Find(std::string(path.substr(0, slash)));
        if (next == nullptr || slash == std::string_view::npos) return next;
        node = next;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

// The path is tried from this node before any child is searched, so a match here wins over a
// deeper one. Children then follow depth first, in order; null when nothing matches.
engine::Transform* Extensions::FindDeepChild(const engine::Transform& parent, std::string_view name) {
    if (engine::Transform* shallow = FindPath(parent, name)) return shallow;
    for (engine::Transform* child : parent.children()) {
        if (engine::Transform* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

void Extensions::SetLocalZ(engine::Transform& node, float z) {
    engine::Vector3 p = node.localPosition();
    p.z = z;
    node.SetLocalPosition(p);
}

// Dividing by the world scale leaves the inverse of the parents' share: local 2 under a parent of
// 3 has world 6, and 2 / 6 * 3 is 1. An axis whose world scale is zero or negative keeps its local
// scale.
void Extensions::ToLossyOneScale(engine::Transform& node) {
    const engine::Vector3 world = node.lossyScale();
    const engine::Vector3 local = node.localScale();
    auto divide = [](float l, float w) { return l / (w > 0.0f ? w : 1.0f); };
    node.SetLocalScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
}

int Extensions::ActiveChildCount(const engine::Transform& node) {
    int count = 0;
    for (const engine::Transform* child : node.children())
        count += child->sceneObject().activeSelf() ? 1 : 0;
    return count;
}

void Extensions::DestroyChildren(engine::Transform& node) {
    // A copy, so the walk does not depend on the node's own list while its children are destroyed.
    const std::vector<engine::Transform*> children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Object::Destroy(&(*it)->sceneObject());
}

// A component stands for the object it sits on; null and other kinds of object give null.
engine::SceneObject* Extensions::GetSceneObject(engine::Object* object) {
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object)) return sceneObject;
    if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->sceneObject();
    return nullptr;
}

engine::RectTransform* Extensions::ToRect(engine::Transform* node) {
    return node != nullptr ? engine::RectTransform::Of(node) : nullptr;
}

void Extensions::SetLayerRecursively(engine::SceneObject& object, int layer) {
    engine::ForEachInHierarchy(object, [layer](engine::SceneObject& o) { o.SetLayer(layer); });
}

int Extensions::CountCornersVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners,
                                        const engine::Camera& camera) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    int count = 0;
    for (const engine::Vector3& corner : worldCorners) {
        const engine::Vector3 s = camera.WorldToScreenPoint(corner);
        // The edges at 0 count as on screen, the far ones do not: with a width of 1920, x = 1920
        // is out.
        count += s.x >= 0.0f && s.x < width && s.y >= 0.0f && s.y < height ? 1 : 0;
    }
    return count;
}

bool Extensions::IsFullyVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners, const engine::Camera& camera) {
    return CountCornersVisibleFrom(worldCorners, camera) == 4;
}

bool Extensions::IsVisibleFrom(const std::array<engine::Vector3, 4>& worldCorners, const engine::Camera& camera) {
    return CountCornersVisibleFrom(worldCorners, camera) > 0;
}

// The box turns with the holder: the point is taken into the box's own axes, clamped on each and
// taken back. A point already inside comes back unchanged, up to rounding.
engine::Vector3 Extensions::GetClosestPointOnRotatedMeshBounds(const engine::Transform& holder,
                                                               const engine::Bounds& meshBounds,
                                                               const engine::Vector3& point) {
    const engine::Vector3 center = holder.TransformPoint(meshBounds.center);
    const engine::Quaternion rotation = holder.rotation();
    const engine::Vector3 half = meshBounds.extents * holder.lossyScale();
    engine::Vector3 local = glm::inverse(rotation) * (point - center);
    // Scale is already in the half sizes, so only rotation was undone. A mirrored axis has a
    // negative half size, and abs keeps the clamp bounds in order.
    local = glm::clamp(local, -glm::abs(half), glm::abs(half));
    return center + rotation * local;
}

engine::Bounds Extensions::GetTotalBounds(std::span<const engine::Bounds> boxes) {
    if (boxes.empty()) return {};
    // Starting from the first box, not an empty one, keeps the origin from being pulled into the
    // result.
    engine::Bounds total = boxes.front();
    for (const engine::Bounds& box : boxes.subspan(1))
        total.Encapsulate(box);
    return total;
}

// A box gives the radius of the sphere around it: size 2 x 2 x 1 has diagonal 3, so 1.5. No
// transform scale is applied here. Null or an unknown type logs a warning and gives -1, which
// callers must tell from a radius.
float Extensions::GetRadius(const engine::Collider* collider) {
    if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) return sphere->radius();
    if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider)) return capsule->radius();
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) return glm::length(box->size()) * 0.5f;
    if (auto* controller = dynamic_cast<const engine::CharacterController*>(collider)) return controller->radius();
    engine::Log::Warning("Unsupported collider type.", collider);
    return -1.0f;
}

}  // namespace vexa
