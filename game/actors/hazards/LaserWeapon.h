// `LaserWeapon`: an agent's laser beam: armed once per committed attack, it hurts the first unit any segment of the
// beam strikes afterwards, on behalf of the attacker.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/hazards/Laser.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

class LaserWeapon : public Laser {
public:
    // Stores the attacker and disarms. An attacker that is not an engine object cannot be followed and deals nothing.
    void Setup(IAttackInfoProvider& attacker);
    // Arms the beam for one hit.
    void DealDamage() { _canDealDamage = true; }
    bool CanDealDamage() const { return _canDealDamage; }

    static void Reflect(engine::TypeBuilder<LaserWeapon>& t);

protected:
    void OnHit(const engine::RaycastHit& hit) override;

private:
    // Followed by reference: the agent may die while its beam is out.
    engine::Ref<IAttackInfoProvider> _attacker;
    bool _canDealDamage = false;
};

}  // namespace vexa
