/*
 * Finds the graphics under a screen point by walking transform trees. SortGroups makes one group
 * per root or sort-overriding canvas, RaycastAll casts one ray per group, and a Walker descends
 * from that group's canvas, appending hits to a vector shared by all groups. Above then orders the
 * hits and only their results are handed out. Each hit points into the group vector, so that
 * vector must not grow or move before the sort is done.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodeRegistry.h"

namespace engine {
namespace {

// One sort layer: a root canvas, or a nested canvas that overrides sorting, with what orders it among the others.
struct SortGroup {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    int tier = 0;  // 0: over the screen; 1: through a camera
    float cameraDepth = 0.0f;
    int sortingOrder = 0;
    // How many ancestors carry a canvas; 0 for a canvas with none above it.
    int nesting = 0;
    std::uint64_t creation = 0;
};

struct Hit {
    RaycastResult result;
    // Also serves as identity: Above compares these addresses to tell whether two hits came from
    // one walk.
    const SortGroup* group;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    bool twoWay;  // overlays: anything along the line, in front or behind
};

// Translation * rotation * scale, written out: the walk builds one per node.
Matrix4x4 LocalMatrix(const Transform& t) {
    Matrix4x4 m = glm::mat4_cast(t.localRotation());
    const Vector3& s = t.localScale();
    // Scaling the columns of the rotation gives rotation * scale without a full matrix product.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t.localPosition(), 1.0f);
    return m;
}

// Where the ray meets the node's plane, in its local units; false when it runs along it or meets it behind.
bool LocalHit(const Matrix4x4& world, const Ray& ray, Vector2& local, float& distance) {
    const Matrix4x4 inverse = glm::inverse(world);
    const Vector4 o = inverse * Vector4(ray.origin, 1.0f);
    // A w of 0 keeps the node's translation out of the direction. The mapping is affine, so t
    // below is the same number in local and world space.
    const Vector4 d = inverse * Vector4(ray.direction, 0.0f);
    // Negated so that NaN is refused too, which a node scaled to zero can produce in the inverse.
    if (!(std::fabs(d.z) > 1e-9f)) return false;
    // The node's plane is local z = 0: with o.z = -10 and d.z = 2 the ray meets it at t = 5.
    const float t = -o.z / d.z;
    if (!std::isfinite(t) || (!ray.twoWay && t < 0.0f)) return false;
    local = Vector2(o.x + d.x * t, o.y + d.y * t);
    distance = ray.twoWay ? 0.0f : t;
    return true;
}

bool Inside(const Rect& r, const Vector2& p) {
    // All four edges count as inside, so a point on the border shared by two neighbours hits both.
    // NaN coordinates fail.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

class Walker {
public:
    Walker(const SortGroup& group, const Ray& ray, const Vector2& screen, std::vector<Hit>& hits)
        : group_(group), ray_(ray), screen_(screen), hits_(hits) {}

    void Walk(const Transform& node, const Matrix4x4& parentWorld, bool blocks) {
        const SceneObject& o = node.sceneObject();
        if (!o.activeInHierarchy()) return;
        const UiNodeRegistry::Node* ui = UiNodeRegistry::Find(o);
        // A nested canvas that overrides sorting belongs to its own group, so this walk stops
        // there. The group's own canvas is exempt, or such a group would end at its first node.
        if (ui != nullptr && &o != &group_.canvas->sceneObject()) {
            if (const Canvas* nested = ui->canvas.Get(); nested != nullptr && nested->overrideSorting()) return;
        }
        const Matrix4x4 world = parentWorld * LocalMatrix(node);
        // Visit may change blocks, and the children inherit the changed value. Walk takes it by
        // value, so siblings are unaffected.
        if (ui != nullptr && !Visit(node, *ui, world, blocks)) return;
        // Numbers nodes parent first: a parent gets 0, its first child 1, that child's child 2,
        // the second child 3. A higher number is drawn later.
        ++order_;
        for (const Transform* child : node.children())
            Walk(*child, world, blocks);
    }

private:
    // False when nothing below the node can be hit (it masks and the point is outside it).
    bool Visit(const Transform& node, const UiNodeRegistry::Node& ui, const Matrix4x4& world, bool& blocks) {
        for (const auto& g : ui.groups) {
            const CanvasGroup* group = g.Get();
            if (group == nullptr) continue;
            // A group that ignores its parents replaces the inherited value; otherwise one
            // non-blocking group is enough to turn blocking off for the rest of the branch.
            blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
        }
        const auto* rect = dynamic_cast<const RectTransform*>(&node);
        Vector2 local(0.0f);
        float distance = 0.0f;
        // A node without a RectTransform counts as outside, but its children are still walked
        // unless it masks.
        const bool inside = rect != nullptr && LocalHit(world, ray_, local, distance) && Inside(rect->rect(), local);
        if (ui.masks > 0 && !inside) return false;
        // Children are still walked: they may reach beyond this rect, or carry a group that turns
        // blocking back on.
        if (!blocks || !inside) return true;
        for (const auto& g : ui.graphics) {
            Graphic* graphic = g.Get();
            if (graphic == nullptr || !graphic->raycastTarget()) continue;
            Hit hit{RaycastResult{}, &group_};
            hit.result.gameObject = Ref<SceneObject>(&graphic->sceneObject());
            hit.result.graphic = g;
            hit.result.canvas = Ref<Canvas>(group_.canvas);
            hit.result.screenPosition = screen_;
            hit.result.worldPosition = Vector3(world * Vector4(local, 0.0f, 1.0f));
            hit.result.distance = distance;
            hit.result.sortingOrder = group_.sortingOrder;
            hit.result.depth = order_;
            hits_.push_back(std::move(hit));
        }
        return true;
    }

    const SortGroup& group_;
    const Ray& ray_;
    Vector2 screen_;
    std::vector<Hit>& hits_;
    int order_ = 0;
};

std::vector<SortGroup> SortGroups() {
    std::vector<SortGroup> groups;
    for (Canvas* c : Canvas::ActiveCanvases()) {
        const bool root = c->isRootCanvas();
        if (!root && !c->overrideSorting()) continue;
        SortGroup g;
        g.canvas = c;
        g.camera = c->eventCamera();
        g.tier = g.camera != nullptr ? 1 : 0;
        g.cameraDepth = g.camera != nullptr ? g.camera->depth : 0.0f;
        g.sortingOrder = c->sortingOrder();
        // Starts at the parent, so the canvas does not count itself.
        for (const Transform* t = c->transform().parent(); t != nullptr; t = t->parent()) {
            const UiNodeRegistry::Node* ui = UiNodeRegistry::Find(t->sceneObject());
            if (ui != nullptr && !ui->canvas.IsNull()) ++g.nesting;
        }
        g.creation = c->creationOrder();
        groups.push_back(g);
    }
    return groups;
}

// Topmost first.
bool Above(const Hit& a, const Hit& b) {
    const SortGroup& ga = *a.group;
    const SortGroup& gb = *b.group;
    if (ga.tier != gb.tier) return ga.tier < gb.tier;
    if (ga.cameraDepth != gb.cameraDepth) return ga.cameraDepth > gb.cameraDepth;
    if (ga.sortingOrder != gb.sortingOrder) return ga.sortingOrder > gb.sortingOrder;
    // Depths restart at 0 in each walk, so they only compare within one group.
    if (&ga == &gb) return a.result.depth > b.result.depth;
    if (ga.nesting != gb.nesting) return ga.nesting > gb.nesting;
    if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
    return ga.creation > gb.creation;
}

}  // namespace

void CanvasRaycaster::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& results) {
    results.clear();
    const std::vector<SortGroup> groups = SortGroups();
    std::vector<Hit> hits;
    for (const SortGroup& g : groups) {
        if (g.camera != nullptr) {
            const Vector3 viewport = g.camera->ScreenToViewportPoint(Vector3(screen, 0.0f));
            // A camera takes no part when the point lies outside its viewport; the borders at 0
            // and 1 still count.
            if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) continue;
        }
        Ray ray{Vector3(0.0f), Vector3(0.0f), g.camera == nullptr};
        RectTransform::ScreenPointToRay(screen, g.camera, ray.origin, ray.direction);
        const Transform* parent = g.canvas->transform().parent();
        // The walk starts at the canvas, so whatever its ancestors contribute, both transform and
        // group blocking, has to be passed in.
        const Matrix4x4 parentWorld = parent != nullptr ? parent->localToWorldMatrix() : Matrix4x4(1.0f);
        const bool blocks = parent == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*parent);
        Walker(g, ray, screen, hits).Walk(g.canvas->transform(), parentWorld, blocks);
    }
    // Graphics on one node share a depth; a stable sort keeps them in the order Visit pushed them.
    std::stable_sort(hits.begin(), hits.end(), Above);
    results.reserve(hits.size());
    for (Hit& h : hits)
        results.push_back(std::move(h.result));
}

RaycastResult CanvasRaycaster::RaycastTop(const Vector2& screen) {
    std::vector<RaycastResult> results;
    RaycastAll(screen, results);
    return results.empty() ? RaycastResult{} : results.front();
}

}  // namespace engine
