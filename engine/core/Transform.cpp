/*
 * Holds an object's place in the hierarchy with its local position, rotation and scale, and
 * derives world values by walking up the parent chain on each query, with nothing cached. World
 * setters convert into the parent's space and go through the local setters, which call MarkChanged
 * to flag the whole subtree. Transforms with followed_ set also enter a shared moved list, once
 * each until ClearMoved empties it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Never destroyed: transforms freed at exit may still reach it.
std::vector<Transform*>& Moved() {
    static auto* moved = new std::vector<Transform*>;
    return *moved;
}

}  // namespace

Transform::~Transform() {
    // The slot is nulled, not erased, so the positions stored in other transforms stay right;
    // readers of movedList() must skip nulls.
    if (movedAt_ != 0) Moved()[movedAt_ - 1] = nullptr;
}

// movedAt_ is the list position plus one, with 0 meaning not listed: the third entry stores 3 and
// sits in slot 2. Further moves before ClearMoved add nothing.
void Transform::NoteForFollowers() {
    if (!followed_ || movedAt_ != 0) return;
    Moved().push_back(this);
    movedAt_ = static_cast<std::uint32_t>(Moved().size());
}

const std::vector<Transform*>& Transform::movedList() {
    return Moved();
}

void Transform::ClearMoved() {
    for (Transform* t : Moved()) {
        if (t != nullptr) t->movedAt_ = 0;
    }
    Moved().clear();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return sceneObject().RootIndex();
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        sceneObject().SetRootIndex(index);
        return;
    }
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the erase, so the largest index is the end of the shortened list: with four
    // children, 1 << 30 becomes 3 and the child goes last.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Looks at direct children only and returns the first match in sibling order, so a duplicate name
// further on is not reached.
Transform* Transform::Find(const std::string& name) const {
    for (Transform* c : children_) {
        if (c->sceneObject().name() == name) return c;
    }
    return nullptr;
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants; either would close a loop that root() never leaves.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("SetParent refused: the new parent is a child of this object.", this);
        return;
    }
    // World values are computed through the parent chain, so they must be read before the links
    // change.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    SceneObject& self = sceneObject();
    bool wasActive = self.activeInHierarchy();
    Scene* scene = self.scene();
    if (parent_ == nullptr) {
        self.RemoveFromRoots();
    }
    DetachFromParent();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        self.AddToRoots(scene);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3(1.0f);
        // A zero parent scale cannot be divided out, so the world scale is kept as the local one.
        // World 6 under parent 2 gives local 3; under parent 0 it stays 6.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
    }
    ++hierarchyVersion_;
    OnParentChanged(worldPositionStays);
    MarkChanged();
    self.HierarchyChanged(wasActive);
}

// Descendants are marked too, because their world values depend on this transform even though
// their local ones did not change.
void Transform::MarkChanged() {
    hasChanged_ = true;
    NoteForFollowers();
    OnTransformChanged();
    for (Transform* c : children_)
        c->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized so that rounding from repeated multiplication does not build up into a rotation
    // that also scales.
    localRotation_ = glm::normalize(q);
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Applies scale first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) lands at (7,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per component and ignores rotation, so it is inexact when a rotated child sits
// under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // Since world = parent * local, the parent's inverse goes on the left; quaternion products do
    // not commute.
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
// Uses rotation only, so length is kept and neither scale nor position matters, unlike
// TransformPoint.
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    Quaternion r = math::Euler(eulerDegrees);
    if (relativeToSelf) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world axes.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target this close gives no usable direction to normalize, so the current rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    // glm's lookAt looks down -z; the engine's forward is +z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace engine
