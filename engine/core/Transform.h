// Position, rotation and scale of a SceneObject and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;
    // Whether this is an interface rect (RectTransform), known without a type lookup.
    bool isRect() const { return isRect_; }

    bool IsBehaviour() const override { return false; }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `worldPositionStays`, else the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform* ancestor) const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

    // Set on every change of this transform or an ancestor; only callers clear it.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool v) { hasChanged_ = v; }

    // The transforms one system mirrors (physics: those that carry colliders) are followed: a change of a followed
    // transform or of an ancestor puts it once on the moved list, which that system takes and clears, so it visits
    // only what moved. A transform leaves the list when it is destroyed.
    void SetFollowed(bool followed) { followed_ = followed; }
    bool followed() const { return followed_; }
    // On the moved list (changed since the list was last cleared); only meaningful while followed.
    bool moved() const { return movedAt_ != 0; }
    // Followed transforms that changed since the last ClearMoved, each once; entries of destroyed ones are null.
    static const std::vector<Transform*>& movedList();
    static void ClearMoved();
    // What the following system keeps on this transform (physics: its colliders here), so it finds them from the
    // moved list without a lookup; null when it keeps nothing.
    void* followerData() const { return followerData_; }
    void SetFollowerData(void* data) { followerData_ = data; }
    // Grows with every parent change anywhere, so what caches a lookup up the hierarchy knows when to look again.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

protected:
    struct RectKind {};
    explicit Transform(RectKind) : isRect_(true) {}

    virtual void OnTransformChanged() {}
    // After the parent changed (SetParent, or creation under a parent), before the change is marked; derived
    // transforms that keep layout relative to the parent re-read it here.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class SceneObject;
    friend class Engine;
    void MarkChanged();
    // On the moved list for the following system, once (also alone: its object's layer changed).
    void NoteForFollowers();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    bool hasChanged_ = true;
    bool isRect_ = false;
    bool followed_ = false;
    std::uint32_t movedAt_ = 0;  // place on the moved list plus one; 0 when not on it
    void* followerData_ = nullptr;
    static inline std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
