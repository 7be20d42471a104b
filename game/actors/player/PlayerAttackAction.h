// `PlayerAttackAction`: the player's melee on enemies in reach (layer 8); once started it keeps its turn.
#pragma once

#include "game/actors/player/AbstractPlayerAttackAction.h"
#include "game/actors/player/PlayerActionPriorities.h"

namespace vexa {

class PlayerAttackAction : public AbstractPlayerAttackAction {
public:
    static constexpr int LayerMask = 1 << 8;

    int Priority() const override { return PlayerActionPriorities::Attack; }

    static void Reflect(engine::TypeBuilder<PlayerAttackAction>& t);

protected:
    // Units; camps and enemy structures join with their kinds.
    bool IsTargetCorrectType(const ITargetable& targetable) const override;
    float AttackArcHalfSize() const override;
    int Layers() const override { return LayerMask; }
    // The player's Damage stat.
    int GetBaseDamage() const override;
};

}  // namespace vexa
