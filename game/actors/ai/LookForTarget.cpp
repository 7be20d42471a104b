/*
 * Waits out a search interval, then gathers viable targets in a sphere around the agent and picks
 * one. The winner goes to the agent and to the shared target variable, and is told that it was
 * targeted. A search that finds nothing fails and leaves the previous target in place.
 */
#include "game/actors/ai/LookForTarget.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

LookForTarget::LookForTarget() : searchInterval(engine::Time::fixedDeltaTime()) {}

engine::bt::TaskStatus LookForTarget::OnTick() {
    // The timer starts at zero, so the first search also waits. With an interval of 0.02 and
    // frames of 0.016, two ticks return Running (0.016, 0.032) and the third searches.
    if (searchInterval > searchTimer) {
        searchTimer += FrameTime();
        return engine::bt::TaskStatus::Running;
    }
    searchTimer = 0.0f;
    return Search();
}

engine::bt::TaskStatus LookForTarget::Search() {
    const engine::Vector3 own = OwnPosition();
    // One-bit mask: layer 3 gives 8, and 35 wraps round to the same layer.
    const int mask = 1 << (layerToCheck.Value() % 32);
    // Only the first `found` entries belong to this search; pointers from an earlier one may
    // remain after them.
    const int found = engine::Physics::OverlapSphereNonAlloc(own, range.Value(), _results, mask);
    _candidates.clear();
    for (int i = 0; i < found; ++i) {
        auto* candidate = _results[static_cast<std::size_t>(i)]->sceneObject().GetComponent<Target>();
        if (candidate != nullptr && candidate->IsViableTarget()) _candidates.push_back(candidate);
    }
    if (_candidates.empty()) return engine::bt::TaskStatus::Failure;
    Target* best = nullptr;
    // Starting at 0 lets candidates of priority 0 compete on distance.
    int bestPriority = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (Target* candidate : _candidates) {
        const int priority = static_cast<int>(candidate->TargetPriority());
        const float distance = candidate->GetSqrDistance(own);
        // Priority outranks distance: priority 2 at squared distance 100 beats priority 1 at 4. On
        // a full tie the earlier candidate stays.
        if (priority > bestPriority || (priority == bestPriority && distance < bestDistance)) {
            best = candidate;
            bestPriority = priority;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return engine::bt::TaskStatus::Failure;
    if (AIAgent* a = agent.Value()) a->SetTarget(best);
    target.SetValue(best);
    best->OnBecameTargeted();
    return engine::bt::TaskStatus::Success;
}

void LookForTarget::Reflect(engine::bt::TaskBuilder<LookForTarget>& t) {
    t.Input("agent", &LookForTarget::agent)
        .Input("target", &LookForTarget::target)
        .Input("range", &LookForTarget::range)
        .Input("layerToCheck", &LookForTarget::layerToCheck)
        .Field("searchInterval", &LookForTarget::searchInterval);
}

namespace {
const engine::bt::TaskRegistrar<LookForTarget> registrar("LookForTarget");
}

}  // namespace vexa
