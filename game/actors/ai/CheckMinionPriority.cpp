/*
 * Scans the colliders around the agent on every tick and compares their targets with the current
 * one. The first better candidate ends the scan with Failure, and Success means none was found.
 */
#include "game/actors/ai/CheckMinionPriority.h"

#include "game/actors/agents/AIAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus CheckMinionPriority::OnTick() {
    // The remainder turns a layer index into a single mask bit: layer 6 gives 64, and 35 wraps to
    // 3, giving 8.
    const int mask = 1 << (layerToCheck.Value() % 32);
    const int found = engine::Physics::OverlapSphereNonAlloc(OwnPosition(), range.Value(), _results, mask);
    const Target* current = target.Value();
    // Only the first `found` entries belong to this query; later slots may hold colliders from an
    // earlier tick.
    for (int i = 0; i < found; ++i) {
        const auto* candidate = _results[static_cast<std::size_t>(i)]->sceneObject().GetComponent<Target>();
        if (candidate == nullptr || !candidate->IsViableTarget()) continue;
        // Without a current target any viable one is better than none.
        if (current == nullptr || candidate->TargetPriority() > current->TargetPriority())
            return engine::bt::TaskStatus::Failure;
    }
    return engine::bt::TaskStatus::Success;
}

void CheckMinionPriority::Reflect(engine::bt::TaskBuilder<CheckMinionPriority>& t) {
    t.Input("agent", &CheckMinionPriority::agent)
        .Input("range", &CheckMinionPriority::range)
        .Input("target", &CheckMinionPriority::target)
        .Input("layerToCheck", &CheckMinionPriority::layerToCheck);
}

namespace {
const engine::bt::TaskRegistrar<CheckMinionPriority> registrar("CheckMinionPriority");
}

}  // namespace vexa
