/*
 * Copies the parent's world position and rotation onto this object, once when a parent is set and
 * again on each Update.
 */
#include "audio/Modules/Core/DynamicAudioModuleBase.h"

#include "engine/core/Transform.h"

namespace vexa {

engine::Transform* DynamicAudioModuleBase::ParentTransform() const {
    return _parentTransform.Get();
}

void DynamicAudioModuleBase::SetParentTransform(engine::Transform* parent) {
    _parentTransform = parent;
    if (parent != nullptr) SetLocalTransform();
}

void DynamicAudioModuleBase::SetLocalTransform() {
    FollowParent();
}

void DynamicAudioModuleBase::Update() {
    FollowParent();
}

void DynamicAudioModuleBase::FollowParent() {
    const engine::Transform* parent = _parentTransform.Get();
    // With no parent, or a destroyed one, the module stays at its last pose.
    if (parent == nullptr) return;
    transform().SetPositionAndRotation(parent->position(), parent->rotation());
}

}  // namespace vexa
