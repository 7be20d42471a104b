// `MeleeAttackHandler`: runs melee attacks: each commit hurts the target directly.
#pragma once

#include "game/actors/attacks/AttackModuleHandler.h"

namespace vexa {

class MeleeAttackHandler : public AttackModuleHandler {
public:
    void HandleAttack() override;
    bool CanStartAttack(const AttackData& data) const override;

    static void Reflect(engine::TypeBuilder<MeleeAttackHandler>& t);
};

}  // namespace vexa
