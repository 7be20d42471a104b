// `RangedAttackHandler`: runs ranged attacks: each commit launches its projectiles from the shoot spot, one at the
// aim point or several fanned out across it.
#pragma once

#include "engine/core/Transform.h"
#include "game/actors/attacks/AttackModuleHandler.h"

namespace vexa {

class RangedAttackData;

class RangedAttackHandler : public AttackModuleHandler {
public:
    void OnAttackStarted() override;
    void HandleAttack() override;
    bool CanStartAttack(const AttackData& data) const override;
    // An attack that shoots where the target stood may always commit.
    bool CanHandleAttack() const override;
    AttackIndicator* CreateAttackIndicator() override;

    static void Reflect(engine::TypeBuilder<RangedAttackHandler>& t);

private:
    void LaunchProjectile(class Projectile& projectile, engine::Vector3 point, const AttackInfo& hit) const;

    engine::Ref<engine::Transform> _shootSpot;
    int _projectileCount = 1;
    float _projectileSpread = 0.0f;
    engine::Ref<RangedAttackData> _rangedAttackData;
    engine::Vector3 _initialTargetPos{0.0f};
};

}  // namespace vexa
