/*
 * Computes a node's rect from its anchors, pivot, anchored position and size delta, and keeps the
 * local position of the underlying transform in step. Value changes go through SetValues, which
 * checks them, moves the node, passes the change down to child rects and tells LayoutRebuilder
 * about new sizes. Moves made through the transform come back the other way, in
 * OnTransformChanged. Sizes aren't stored but worked out up the parent chain on request. The last
 * part turns screen points into rays and tests them against the rect's plane.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <typeinfo>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent, bool active) {
    SceneObject* o = SceneObject::CreateWithTransform(std::move(name), MakeComponent<RectTransform>(), parent, active);
    // The cast holds because the object was just created with a RectTransform as its transform.
    return static_cast<RectTransform*>(&o->transform());
}

RectTransform* RectTransform::Of(Transform* transform) {
    // Layout and the canvases ask this of every node every frame: a flag, not a type lookup.
    if (transform == nullptr || !transform->isRect()) return nullptr;
    return static_cast<RectTransform*>(transform);
}

RectTransform* RectTransform::Of(const Transform& transform) {
    return Of(const_cast<Transform*>(&transform));
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    return Of(&object.transform());
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = parent();
    // The parent is looked up again only when its pointer differs from the one last seen.
    // OnParentChanged clears both fields, so the next call starts afresh.
    if (p != parentSeen_) {
        parentSeen_ = p;
        parentRect_ = Of(const_cast<Transform*>(p));
    }
    return parentRect_;
}

Vector2 RectTransform::SizeFor(const Vector2& parentSize) const {
    // Anchors spread from 0 to 1 under a parent 200 wide, with a sizeDelta of -20, give 180. When
    // the anchors coincide, the parent's size drops out and sizeDelta is the size.
    return parentSize * (values_.anchorMax - values_.anchorMin) + values_.sizeDelta;
}

Vector2 RectTransform::size() const {
    const RectTransform* p = parentRect();
    // Recurses up to the first ancestor without a rect parent, whose size is its sizeDelta alone.
    return SizeFor(p != nullptr ? p->size() : Vector2(0.0f));
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // The origin is the pivot: a 100 by 40 rect with pivot (0.5, 0.5) starts at (-50, -20).
    return Rect{-values_.pivot.x * s.x, -values_.pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (p == nullptr) return Vector2(0.0f);
    const Rect pr = p->rect();
    // The reference lies between the anchors at the pivot's fraction. With anchors 0 and 1, pivot
    // 0.25 and a parent rect from -50 to 50, it is at -25.
    const Vector2 anchor = values_.anchorMin + (values_.anchorMax - values_.anchorMin) * values_.pivot;
    return Vector2(pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y);
}

void RectTransform::ApplyLocalPosition() {
    const Vector2 xy = AnchorReference() + values_.anchoredPosition;
    const Vector3& current = localPosition();
    // Recorded even when nothing moves, since OnTransformChanged compares against it to detect
    // moves made elsewhere.
    lastLocal_ = xy;
    if (current.x == xy.x && current.y == xy.y) return;
    // While the flag is set, OnTransformChanged returns at once, so this move isn't taken for an
    // outside one. The depth z is kept.
    applying_ = true;
    SetLocalPosition(Vector3(xy, current.z));
    applying_ = false;
}

void RectTransform::DeriveAnchoredPosition() {
    const Vector2 local(localPosition());
    lastLocal_ = local;
    // The inverse of ApplyLocalPosition: the node stays put and its anchored position is rewritten
    // to match.
    values_.anchoredPosition = local - AnchorReference();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Someone moved the node by its local or world position: the anchored position follows.
    const Vector3& local = localPosition();
    // Changes to z, rotation or scale alone leave the anchored position as it is.
    if (local.x != lastLocal_.x || local.y != lastLocal_.y) DeriveAnchoredPosition();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    parentSeen_ = nullptr;
    parentRect_ = nullptr;
    // Either the place is kept and the anchored position recomputed, or the anchored position is
    // kept and the node moves to suit its new parent.
    if (worldPositionStays) {
        DeriveAnchoredPosition();
    } else {
        ApplyLocalPosition();
    }
    // The new parent's layout now has another child; the old parent's notices by its own check.
    LayoutRebuilder::NoteHierarchyChanged(*this);
}

void RectTransform::AfterChange(const Vector2& oldSize, bool pivotMoved) {
    const Vector2 now = size();
    const bool resized = now != oldSize;
    // A moved pivot shifts the rect's origin, so children must be placed again even at an
    // unchanged size.
    if (resized || pivotMoved) {
        for (Transform* child : children()) {
            if (auto* r = Of(child)) r->ParentRectChanged(oldSize);
        }
    }
    if (resized) LayoutRebuilder::NoteRectResized(*this);
}

void RectTransform::ParentRectChanged(const Vector2& oldParentSize) {
    // This node's own values haven't changed, so its former size follows from the parent's former
    // size. If the parent grows from 200 to 300, a stretched child with sizeDelta -20 goes from
    // 180 to 280.
    const Vector2 oldSize = SizeFor(oldParentSize);
    ApplyLocalPosition();
    const Vector2 now = size();
    // A child of unchanged size has only moved; its descendants are placed relative to it and need
    // no visit.
    if (now == oldSize) return;
    for (Transform* child : children()) {
        if (auto* r = Of(child)) r->ParentRectChanged(oldSize);
    }
    LayoutRebuilder::NoteRectResized(*this);
}

void RectTransform::SetValues(const RectValues& v) {
    if (v == values_) return;
    // All five pairs are checked before anything is stored, so a bad value rejects the whole set
    // and leaves no half-applied state.
    const Vector2 parts[] = {v.anchorMin, v.anchorMax, v.pivot, v.anchoredPosition, v.sizeDelta};
    for (const Vector2& p : parts) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) continue;
        // One bad value would spread to every child and every hit test below.
        Log::WarningOnce("RectTransform: not finite",
                         "RectTransform '" + sceneObject().name() +
                             "' was given a value that is not a finite number and keeps its old ones; check the "
                             "division or tween that computed it.",
                         this);
        return;
    }
    // Must be taken before the new values are stored, because size() reads them.
    const Vector2 oldSize = size();
    const bool pivotMoved = v.pivot != values_.pivot;
    values_ = v;
    ApplyLocalPosition();
    AfterChange(oldSize, pivotMoved);
}

void RectTransform::SetAxis(Vector2 RectValues::*member, const Vector2& v) {
    // Changes one member in a copy, so single setters get the same checks and updates as a full
    // set.
    RectValues next = values_;
    next.*member = v;
    SetValues(next);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    SetAxis(&RectValues::anchorMin, v);
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    SetAxis(&RectValues::anchorMax, v);
}
void RectTransform::SetPivot(const Vector2& v) {
    SetAxis(&RectValues::pivot, v);
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    SetAxis(&RectValues::anchoredPosition, v);
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    SetAxis(&RectValues::sizeDelta, v);
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(values_.anchoredPosition, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetAnchoredPosition(Vector2(v));
    const Vector3& local = localPosition();
    if (local.z != v.z) {
        // Depth isn't part of RectValues, so it is written straight to the transform under the
        // same guard as in ApplyLocalPosition.
        applying_ = true;
        SetLocalPosition(Vector3(local.x, local.y, v.z));
        applying_ = false;
    }
}

Vector2 RectTransform::offsetMin() const {
    // The lower-left corner measured from anchorMin. With anchored position 30, sizeDelta 40 and
    // pivot 0.5 it is 10, and offsetMax is 50.
    return values_.anchoredPosition - values_.sizeDelta * values_.pivot;
}

Vector2 RectTransform::offsetMax() const {
    return values_.anchoredPosition + values_.sizeDelta * (Vector2(1.0f) - values_.pivot);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    RectValues next = values_;
    next.sizeDelta -= offset;
    // Size and position change together so that the opposite corner stays. Moving offsetMin from
    // 10 to 20 in that example gives sizeDelta 30 and position 35, with offsetMax still 50.
    next.anchoredPosition += offset * (Vector2(1.0f) - values_.pivot);
    SetValues(next);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    RectValues next = values_;
    next.sizeDelta += offset;
    // The mirror case: the position takes the pivot's share of the change, which holds offsetMin
    // in place.
    next.anchoredPosition += offset * values_.pivot;
    SetValues(next);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    // Order: lower left, upper left, upper right, lower right.
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners)
        c = Vector3(m * Vector4(c, 1.0f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* p = parentRect();
    const float parentSize = p != nullptr ? p->size()[i] : 0.0f;
    RectValues next = values_;
    // Takes off what the anchors already contribute: for a size of 150 under a stretched 200
    // parent, sizeDelta is -50.
    next.sizeDelta[i] = size - parentSize * (values_.anchorMax[i] - values_.anchorMin[i]);
    SetValues(next);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int i = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    RectValues next = values_;
    // Both anchors go to the chosen edge on this axis, which ends any stretching there; the other
    // axis is untouched.
    next.anchorMin[i] = next.anchorMax[i] = fromEnd ? 1.0f : 0.0f;
    next.sizeDelta[i] = size;
    // From the right edge, inset 10, size 40 and pivot 0.5 give -30; from the left edge they give
    // 30.
    next.anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - values_.pivot[i]) : inset + size * values_.pivot[i];
    SetValues(next);
}

void RectTransform::ScreenPointToRay(const Vector2& screen, const Camera* camera, Vector3& origin, Vector3& direction) {
    if (camera == nullptr) {
        // Without a camera, screen coordinates serve directly as world x and y, and the ray runs
        // along z.
        origin = Vector3(screen, 0.0f);
        direction = Vector3(0.0f, 0.0f, 1.0f);
        return;
    }
    const float nearPlane = camera->nearClipPlane;
    origin = camera->ScreenToWorldPoint(Vector3(screen, nearPlane));
    // A second point one unit deeper gives the direction under the pixel; if the two points yield
    // none, the camera's forward is used.
    const Vector3 further = camera->ScreenToWorldPoint(Vector3(screen, nearPlane + 1.0f));
    direction = math::Normalized(further - origin);
    if (direction == Vector3(0.0f)) direction = camera->transform().forward();
}

bool RectTransform::ScreenPointToWorldPoint(const Vector2& screen, const Camera* camera, Vector3& world) const {
    Vector3 origin, direction;
    ScreenPointToRay(screen, camera, origin, direction);
    const Matrix4x4 m = localToWorldMatrix();
    // With w at 0 the matrix's translation is left out, as a direction needs; the point below uses
    // 1 to include it.
    const Vector3 normal = math::Normalized(Vector3(m * Vector4(0.0f, 0.0f, 1.0f, 0.0f)));
    const Vector3 point(m * Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    const float along = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and dividing by this value would
    // blow up.
    if (std::fabs(along) < 1e-6f) return false;
    const float t = glm::dot(point - origin, normal) / along;
    // Without a camera the ray runs both ways: an overlay element is hit whatever its depth.
    if (camera != nullptr && t < 0.0f) return false;
    world = origin + direction * t;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera, Vector2& local) const {
    Vector3 world;
    // On a miss the output is left as the caller passed it.
    if (!ScreenPointToWorldPoint(screen, camera, world)) return false;
    local = Vector2(InverseTransformPoint(world));
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, camera, local)) return false;
    const Rect r = rect();
    // Edges count as inside. A rect with negative width or height contains no point.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Base<Transform>().NoFactory();
    t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

namespace {
const TypeRegistrar<RectTransform> registrar("RectTransform");
}

}  // namespace engine
