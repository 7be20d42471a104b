/*
 * Sweeps a box from the agent along its look direction and succeeds only when the reported hit
 * belongs to the target's own scene object. Each tick measures afresh and keeps nothing for the
 * next one.
 */
#include "game/actors/ai/IsTargetInSight.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"
#include "game/actors/utils/Turning.h"

namespace vexa {

engine::bt::TaskStatus IsTargetInSight::OnTick() {
    const Target* t = target.Value();
    const AIAgent* a = agent.Value();
    if (t == nullptr || a == nullptr) return engine::bt::TaskStatus::Failure;
    const engine::Collider* collider = t->Collider();
    const engine::Vector3 centre = collider != nullptr ? collider->bounds().center : t->transform().position();
    const engine::Vector3 from = a->transform().position();
    const engine::Vector3 look = a->GetLookDirection();
    // Starting at the centre's height lets a level look direction meet a target that stands higher
    // or lower than the agent.
    const engine::Vector3 origin(from.x, centre.y, from.z);
    // Flat gap only: from (0, 0) to (3, 4) in x and z it is 5, whatever the heights.
    const float distance = std::hypot(centre.x - from.x, centre.z - from.z);
    const engine::Quaternion turn = Turning::LookAlong(look);
    engine::RaycastHit hit;
    if (!engine::Physics::BoxCast(origin, boxSize.Value(), look, hit, turn, distance, targetLayers.Value().value))
        return engine::bt::TaskStatus::Failure;
    // Compares addresses, so a hit on another object in the mask means failure.
    return hit.sceneObject() == &t->sceneObject() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void IsTargetInSight::Reflect(engine::bt::TaskBuilder<IsTargetInSight>& t) {
    t.Input("agent", &IsTargetInSight::agent)
        .Input("target", &IsTargetInSight::target)
        .Input("boxSize", &IsTargetInSight::boxSize)
        .Input("targetLayers", &IsTargetInSight::targetLayers);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetInSight> registrar("IsTargetInSight");
}

}  // namespace vexa
