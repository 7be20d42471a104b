/*
 * Checks its list once in Start, then turns each target that still exists by the same amount in
 * every Update.
 */
#include "framework/scene/ConstantRotationMultiTarget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ConstantRotationMultiTarget::Start() {
    // Only the list's length counts: a list holding nothing but null references keeps the
    // component alive, and so does one emptied after Start, where Update simply loops over
    // nothing.
    if (targets.empty()) Destroy(this);
}

void ConstantRotationMultiTarget::Update() {
    // Read once before the loop, so that all targets share one step and stay in time with each
    // other.
    const float dt = useUnscaledDelta ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    for (const engine::Ref<engine::Transform>& target : targets) {
        // A target destroyed since is passed by.
        if (engine::Transform* turned = target.Get()) turned->Rotate(rotation * dt);
    }
}

void ConstantRotationMultiTarget::Reflect(engine::TypeBuilder<ConstantRotationMultiTarget>& t) {
    t.Field("rotation", &ConstantRotationMultiTarget::rotation)
        .Field("useUnscaledDelta", &ConstantRotationMultiTarget::useUnscaledDelta)
        .Field("targets", &ConstantRotationMultiTarget::targets);
}

namespace {
const engine::TypeRegistrar<ConstantRotationMultiTarget> registrar("ConstantRotationMultiTarget");
}  // namespace

}  // namespace vexa
