/*
 * Turns a transform a step toward a target each tick and does not finish by itself: both paths
 * return Running.
 */
#include "game/actors/ai/StationaryLookAtTarget.h"

#include "engine/core/Transform.h"
#include "game/actors/targets/Target.h"
#include "game/actors/utils/Turning.h"

namespace vexa {

engine::bt::TaskStatus StationaryLookAtTarget::OnTick() {
    const Target* t = target.Value();
    engine::Transform* rotator = rotationTransform.Value();
    // A missing target or part leaves the rotation alone, and turning takes up again once both are
    // set.
    if (t == nullptr || rotator == nullptr) return engine::bt::TaskStatus::Running;
    // The step is an angle: at 1 radian per second, a frame of 0.02 s allows 0.02 radians.
    const engine::Vector3 facing = Turning::RotateTowards(
        rotator->forward(), t->transform().position() - rotator->position(), rotationSpeed.Value() * FrameTime());
    Turning::FaceFlat(*rotator, facing);
    return engine::bt::TaskStatus::Running;
}

void StationaryLookAtTarget::Reflect(engine::bt::TaskBuilder<StationaryLookAtTarget>& t) {
    t.Input("target", &StationaryLookAtTarget::target)
        .Input("rotationTransform", &StationaryLookAtTarget::rotationTransform)
        .Input("rotationSpeed", &StationaryLookAtTarget::rotationSpeed);
}

namespace {
const engine::bt::TaskRegistrar<StationaryLookAtTarget> registrar("StationaryLookAtTarget");
}

}  // namespace vexa
