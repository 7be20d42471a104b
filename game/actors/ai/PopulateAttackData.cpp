/*
 * Looks up an attack at start and copies it, its delay and its range into shared variables; OnTick
 * only reports whether that worked. The values are a snapshot and are refreshed at the next start.
 */
#include "game/actors/ai/PopulateAttackData.h"

#include "game/actors/attacks/AttackBehaviorComponent.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

void PopulateAttackData::OnStart() {
    _populated = false;
    AttackBehaviorComponent* component = attackComponent.Value();
    if (component == nullptr) return;
    AttackData* attack = component->GetAttack(attackIndex.Value());
    if (attack == nullptr) return;
    // Written only after both lookups succeeded, so a failed start leaves the variables of the
    // previous attack untouched.
    attackData.SetValue(attack);
    attackDelay.SetValue(attack->Delay());
    attackRange.SetValue(attack->AttackRange());
    // Clears the request for another attack; after a failure it keeps its value.
    selectNextAttack.SetValue(false);
    _populated = true;
}

engine::bt::TaskStatus PopulateAttackData::OnTick() {
    return _populated ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void PopulateAttackData::Reflect(engine::bt::TaskBuilder<PopulateAttackData>& t) {
    t.Input("attackComponent", &PopulateAttackData::attackComponent)
        .Input("attackIndex", &PopulateAttackData::attackIndex)
        .Input("attackData", &PopulateAttackData::attackData)
        .Input("attackDelay", &PopulateAttackData::attackDelay)
        .Input("attackRange", &PopulateAttackData::attackRange)
        .Input("selectNextAttack", &PopulateAttackData::selectNextAttack);
}

namespace {
const engine::bt::TaskRegistrar<PopulateAttackData> registrar("PopulateAttackData");
}

}  // namespace vexa
