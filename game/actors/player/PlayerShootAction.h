// `PlayerShootAction`: the player's shooting with the installed guns. Here only what the guns and the weapon
// switcher call: the guns it holds, its attacking flag and its reset after a shot; the shooting itself comes with
// the action.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PlayerBaseWeapon;

class PlayerShootAction : public engine::Component {
public:
    // Installs the gun and hands it this action.
    virtual void SetPrimaryWeapon(PlayerBaseWeapon* weapon);
    virtual void SetSecondaryWeapon(PlayerBaseWeapon* weapon);
    PlayerBaseWeapon* PrimaryWeapon() const { return _primaryWeapon.Get(); }
    PlayerBaseWeapon* SecondaryWeapon() const { return _secondaryWeapon.Get(); }

    // After a shot leaves a gun: cool-down, next attack, shot counting. Nothing here until the action is built.
    virtual void ResetAttack() {}
    // Clears the attacking flag.
    void ResetAttackState() { _isAttacking = false; }
    bool IsAttacking() const { return _isAttacking; }

    static void Reflect(engine::TypeBuilder<PlayerShootAction>& t);

protected:
    bool _isAttacking = false;

private:
    engine::Ref<PlayerBaseWeapon> _primaryWeapon;
    engine::Ref<PlayerBaseWeapon> _secondaryWeapon;
};

}  // namespace vexa
