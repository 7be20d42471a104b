// `SpellAttackHandler`: runs spell attacks: each commit casts the attack's spell at the agent or at its target.
#pragma once

#include "game/actors/attacks/AttackModuleHandler.h"

namespace vexa {

class SpellAttackData;

class SpellAttackHandler : public AttackModuleHandler {
public:
    void OnAttackStarted() override;
    void HandleAttack() override;
    bool CanStartAttack(const AttackData& data) const override;
    // A spell is cast even where the target no longer stands.
    bool CanHandleAttack() const override { return true; }

    static void Reflect(engine::TypeBuilder<SpellAttackHandler>& t);

private:
    engine::Ref<SpellAttackData> _spellAttackData;
};

}  // namespace vexa
