// `AttackInfo`: a plain hit record handed to damage receivers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

class AttackInfo : public IAttackInfoProvider {
public:
    AttackInfo(int damage, engine::Transform* transform, float damageMultiplier = 1.0f)
        : _damage(damage), _transform(transform), _damageMultiplier(damageMultiplier) {}

    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return _damageMultiplier; }
    engine::Transform* Transform() const override { return _transform.Get(); }

private:
    int _damage;
    // Held by reference: a hit may outlive its attacker by a frame (a projectile still flying).
    engine::Ref<engine::Transform> _transform;
    float _damageMultiplier;
};

}  // namespace vexa
