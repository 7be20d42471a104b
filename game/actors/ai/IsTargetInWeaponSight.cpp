/*
 * Casts a single ray from the agent along its look direction, on one fixed layer, and succeeds
 * only when the hit object is the target's own. Nothing is kept between ticks.
 */
#include "game/actors/ai/IsTargetInWeaponSight.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

namespace {
// One bit per layer, so this selects layer 6 alone; colliders on other layers neither block the
// ray nor count as hits.
constexpr int kWeaponSightMask = 1 << 6;
}

engine::bt::TaskStatus IsTargetInWeaponSight::OnTick() {
    const Target* t = target.Value();
    const AIAgent* a = agent.Value();
    if (t == nullptr || a == nullptr) return engine::bt::TaskStatus::Failure;
    const engine::Collider* collider = t->Collider();
    // Without a collider there are no bounds, and the transform position serves as the centre.
    const engine::Vector3 centre = collider != nullptr ? collider->bounds().center : t->transform().position();
    const engine::Vector3 from = a->transform().position();
    const engine::Vector3 origin(from.x, centre.y, from.z);
    // Height is left out because the ray already starts level with the centre.
    const float distance = std::hypot(centre.x - from.x, centre.z - from.z);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, a->GetLookDirection(), hit, distance, kWeaponSightMask))
        return engine::bt::TaskStatus::Failure;
    return hit.sceneObject() == &t->sceneObject() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void IsTargetInWeaponSight::Reflect(engine::bt::TaskBuilder<IsTargetInWeaponSight>& t) {
    t.Input("target", &IsTargetInWeaponSight::target).Input("agent", &IsTargetInWeaponSight::agent);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetInWeaponSight> registrar("IsTargetInWeaponSight");
}

}  // namespace vexa
