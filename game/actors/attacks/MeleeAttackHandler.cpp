/*
 * Deals a melee hit straight to the target, then plays the attack's sound at the attacker's
 * position.
 */
#include "game/actors/attacks/MeleeAttackHandler.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackSounds.h"
#include "game/actors/attacks/MeleeAttackData.h"

namespace vexa {

// Range is not tested here: the module's commit asks `CanHandleAttack` first, so a direct caller
// must do the same.
void MeleeAttackHandler::HandleAttack() {
    Target* t = target.Get();
    AIAgent* a = agent.Get();
    if (t == nullptr || a == nullptr) return;
    t->TakeDamage(MakeAttackInfo());
    if (const AttackData* data = attackData.Get()) AttackSounds::Play(data->AttackSfx(), a->transform().position());
}

// Matches by type, so classes derived from `MeleeAttackData` are taken too.
bool MeleeAttackHandler::CanStartAttack(const AttackData& data) const {
    return dynamic_cast<const MeleeAttackData*>(&data) != nullptr;
}

void MeleeAttackHandler::Reflect(engine::TypeBuilder<MeleeAttackHandler>& t) {
    t.Base<AttackModuleHandler>();
}

namespace {
const engine::TypeRegistrar<MeleeAttackHandler> registrar("MeleeAttackHandler");
}

}  // namespace vexa
