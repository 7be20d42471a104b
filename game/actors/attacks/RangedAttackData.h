// `RangedAttackData`: an attack that fires projectiles of one kind at the target layers.
#pragma once

#include "engine/core/Math.h"
#include "game/actors/attacks/AttackData.h"
#include "game/core/types/ProjectileType.h"

namespace vexa {

class RangedAttackData : public AttackData {
public:
    engine::LayerMask TargetLayers() const { return _targetLayers; }
    vexa::ProjectileType ProjectileType() const { return _projectileType; }
    bool ShowLandingVisual() const { return _showLandingVisual; }
    bool ShootBelowTarget() const { return _shootBelowTarget; }
    bool AimAtTarget() const { return _aimAtTarget; }

    static void Reflect(engine::TypeBuilder<RangedAttackData>& t);

private:
    engine::LayerMask _targetLayers;
    vexa::ProjectileType _projectileType = vexa::ProjectileType::Arrow;
    bool _showLandingVisual = false;
    // Read only while `_aimAtTarget` is true: it picks the target's own position over the centre
    // of its collider's bounds.
    bool _shootBelowTarget = false;
    // When true, a commit aims at where the target is at that moment; when false, at the spot
    // stored as the attack started.
    bool _aimAtTarget = true;
};

}  // namespace vexa
