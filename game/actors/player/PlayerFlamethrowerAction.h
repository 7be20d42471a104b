// `PlayerFlamethrowerAction`: with the red AI power, the player burns burnable targets in reach; its flames and
// their sound run from the first attack until the action is cancelled.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/player/AbstractPlayerAttackAction.h"
#include "game/actors/player/PlayerActionPriorities.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class SoundEffect;

class PlayerFlamethrowerAction : public AbstractPlayerAttackAction {
public:
    static constexpr int LayerMask = (1 << 8) | (1 << 13);

    int Priority() const override { return PlayerActionPriorities::Flamethrower; }
    // Never while the red AI power is off.
    bool IsAvailable() override;
    void Cancel() override;

    static void Reflect(engine::TypeBuilder<PlayerFlamethrowerAction>& t);

protected:
    bool IsTargetCorrectType(const ITargetable& targetable) const override;
    float AttackArcHalfSize() const override;
    int Layers() const override { return LayerMask; }
    int GetBaseDamage() const override;
    void StartAttack() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _flameEffects;
    engine::Ref<SoundEffect> _flameSound;
};

}  // namespace vexa
