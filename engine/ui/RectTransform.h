// A transform laid out as a rectangle inside its parent's rectangle: anchors, pivot, anchored position and size.
// The anchored values are what the node keeps; its local position follows them whenever the parent's rect changes.
#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Camera;
class SceneObject;

class RectTransform : public Transform {
public:
    RectTransform() : Transform(RectKind{}) {}
    // A new object whose transform is a rect, placed at once under `parent`'s rect.
    static RectTransform* Create(std::string name, Transform* parent = nullptr, bool active = true);
    // The node's rect, or null when its transform is a plain one.
    static RectTransform* Of(Transform* transform);
    static RectTransform* Of(const Transform& transform);
    static RectTransform* Of(const SceneObject& object);

    const Vector2& anchorMin() const { return values_.anchorMin; }
    const Vector2& anchorMax() const { return values_.anchorMax; }
    const Vector2& pivot() const { return values_.pivot; }
    const Vector2& anchoredPosition() const { return values_.anchoredPosition; }
    const Vector2& sizeDelta() const { return values_.sizeDelta; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    const RectValues& values() const { return values_; }
    // All five at once: one update of the node and its children.
    void SetValues(const RectValues& v);

    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // In local units, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Keeps the anchors and changes the size along one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the node to one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The ray a screen point casts: through `camera`, or straight into the screen (+z) for overlays (camera null).
    static void ScreenPointToRay(const Vector2& screen, const Camera* camera, Vector3& origin, Vector3& direction);
    // Where a screen point meets this node's plane, in local units relative to the pivot. False when the ray runs
    // along the plane or meets it behind the camera.
    bool ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera, Vector2& local) const;
    bool ScreenPointToWorldPoint(const Vector2& screen, const Camera* camera, Vector3& world) const;
    bool ContainsScreenPoint(const Vector2& screen, const Camera* camera) const;

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    void OnTransformChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    RectTransform* parentRect() const;
    Vector2 size() const;
    Vector2 SizeFor(const Vector2& parentSize) const;
    // Where the anchored position is measured from, in the parent's local units.
    Vector2 AnchorReference() const;
    void ApplyLocalPosition();
    void DeriveAnchoredPosition();
    void AfterChange(const Vector2& oldSize, bool pivotMoved);
    void ParentRectChanged(const Vector2& oldParentSize);
    void SetAxis(Vector2 RectValues::*member, const Vector2& v);

    RectValues values_;
    Vector2 lastLocal_{0.0f, 0.0f};
    bool applying_ = false;
    // The parent as a rect, found again whenever the parent changes: sizes are read up the chain all the time.
    mutable const Transform* parentSeen_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace engine
