/*
 * Computes the charge direction once, at start, and leaves it in a shared variable, so a target
 * that moves afterwards does not bend it until the task starts again.
 */
#include "game/actors/ai/ChooseChargePosition.h"

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void ChooseChargePosition::OnStart() {
    const AIAgent* a = agent.Value();
    const Target* t = target.Value();
    // With either end missing, the shared direction keeps its earlier value.
    if (a == nullptr || t == nullptr) return;
    chargeDirection.SetValue(engine::math::Normalized(t->transform().position() - a->transform().position()));
}

void ChooseChargePosition::Reflect(engine::bt::TaskBuilder<ChooseChargePosition>& t) {
    t.Input("agent", &ChooseChargePosition::agent)
        .Input("target", &ChooseChargePosition::target)
        .Input("chargeDirection", &ChooseChargePosition::chargeDirection);
}

namespace {
const engine::bt::TaskRegistrar<ChooseChargePosition> registrar("ChooseChargePosition");
}

}  // namespace vexa
