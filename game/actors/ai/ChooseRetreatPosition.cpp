/*
 * Picks the retreat point once per start: it projects a point straight away from the target, snaps
 * it to the navigation graph, and tries the opposite side if the snap lands too far off.
 */
#include "game/actors/ai/ChooseRetreatPosition.h"

#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void ChooseRetreatPosition::OnStart() {
    const AIAgent* a = agent.Value();
    const Target* t = target.Value();
    const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    // Nothing to retreat from, or no graph: the position keeps its value.
    if (a == nullptr || t == nullptr || pathfinder == nullptr) return;
    const engine::Vector3 own = a->transform().position();
    // Only 65% of the configured distance is used: 10 gives a point 6.5 away.
    const float d = retreatDistance.Value() * 0.65f;
    const engine::Vector3 away = engine::math::Normalized(own - t->transform().position());
    const engine::Vector3 back = own + away * d;
    engine::NearestNode node = pathfinder->GetNearest(back);
    const engine::Vector3 offset = node.position - back;
    // The limit is squared, so a node more than 0.5 from the wanted point is rejected. The
    // replacement toward the target is taken without that test.
    if (!node.found() || glm::dot(offset, offset) > 0.25f) node = pathfinder->GetNearest(own - away * d);
    if (node.found()) retreatPosition.SetValue(node.position);
}

void ChooseRetreatPosition::Reflect(engine::bt::TaskBuilder<ChooseRetreatPosition>& t) {
    t.Input("agent", &ChooseRetreatPosition::agent)
        .Input("target", &ChooseRetreatPosition::target)
        .Input("retreatPosition", &ChooseRetreatPosition::retreatPosition)
        .Input("retreatDistance", &ChooseRetreatPosition::retreatDistance);
}

namespace {
const engine::bt::TaskRegistrar<ChooseRetreatPosition> registrar("ChooseRetreatPosition");
}

}  // namespace vexa
