/*
 * Copies the delay of the attack held in one shared variable into another, in a single tick.
 */
#include "game/actors/ai/SetNextAttackDelay.h"

#include "game/actors/attacks/AttackData.h"

namespace vexa {

engine::bt::TaskStatus SetNextAttackDelay::OnTick() {
    const AttackData* attack = attackData.Value();
    // The old delay stays in place here, and only the failure tells the parent that it is not
    // fresh.
    if (attack == nullptr) return engine::bt::TaskStatus::Failure;
    attackDelay.SetValue(attack->Delay());
    return engine::bt::TaskStatus::Success;
}

void SetNextAttackDelay::Reflect(engine::bt::TaskBuilder<SetNextAttackDelay>& t) {
    t.Input("attackData", &SetNextAttackDelay::attackData).Input("attackDelay", &SetNextAttackDelay::attackDelay);
}

namespace {
const engine::bt::TaskRegistrar<SetNextAttackDelay> registrar("SetNextAttackDelay");
}

}  // namespace vexa
