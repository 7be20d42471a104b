/*
 * Settles on a transform in Start, then turns it a little in each Update by the rate times the
 * frame's duration.
 */
#include "framework/scene/ConstantRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ConstantRotation::Start() {
    // Only an unset target falls back to the own transform; one destroyed later is not replaced,
    // and Update then does nothing.
    if (!target) target = &transform();
}

void ConstantRotation::Update() {
    engine::Transform* turned = target.Get();
    if (turned == nullptr) return;
    const float dt = useUnscaledDelta ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A rate of 90 degrees per second over a 0.02 second frame turns 1.8 degrees, so the speed
    // does not depend on frame rate.
    turned->Rotate(rotation * dt);
}

void ConstantRotation::Reflect(engine::TypeBuilder<ConstantRotation>& t) {
    t.Field("target", &ConstantRotation::target)
        .Field("rotation", &ConstantRotation::rotation)
        .Field("useUnscaledDelta", &ConstantRotation::useUnscaledDelta);
}

namespace {
const engine::TypeRegistrar<ConstantRotation> registrar("ConstantRotation");
}  // namespace

}  // namespace vexa
