// `LaserAttackHandler`: runs an attack through the agent's laser weapon: the beam is shown while the attack runs and
// each commit arms it for one hit. It takes every attack, so it belongs last in a module's list.
#pragma once

#include "game/actors/attacks/AttackModuleHandler.h"

namespace vexa {

class IAttackInfoProvider;
class LaserWeapon;

class LaserAttackHandler : public AttackModuleHandler {
public:
    // The attacker the beam hurts on behalf of; the module, a component the beam can follow. One that is destroyed
    // (or is not an engine object) reads as none: the beam then shows but hurts nobody.
    void SetAttacker(IAttackInfoProvider* attacker);

    void OnAttackStarted() override;
    void OnAttackEnded() override;
    void HandleAttack() override;
    bool CanStartAttack(const AttackData&) const override { return true; }
    LaserWeapon* Weapon() const { return _laserWeapon.Get(); }

    static void Reflect(engine::TypeBuilder<LaserAttackHandler>& t);

private:
    engine::Ref<LaserWeapon> _laserWeapon;
    // Set by the module before each start, from its own object.
    engine::Ref<IAttackInfoProvider> _attacker;
};

}  // namespace vexa
