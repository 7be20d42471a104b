/*
 * Each committed attack fires one barrel, picked by whether the base weapon's attack index is even
 * or odd, and plays the shoot effect of that same side. Damage comes from the remote values for
 * the player's gear power.
 */
#include "game/actors/player/PlayerDoubleCannonWeapon.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/player/CannonShootEffects.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

int PlayerDoubleCannonWeapon::GetBaseDamage() {
    return Remote::GetDamageToShootableForLevel(Player::GearPowerIndex());
}

void PlayerDoubleCannonWeapon::CommitWeaponAttack() {
    // Index 0 fires left, 1 right, 2 left again. The side is worked out once, so the muzzle and
    // the effect below agree.
    const bool left = AttackIndex() % 2 == 0;
    const engine::Transform* muzzle = left ? _leftCannon.Get() : _rightCannon.Get();
    const RangedAttackData* attack = CurrentAttack();
    if (attack != nullptr) {
        // Without a barrel transform the shot leaves from the weapon's own position, so it is
        // still fired.
        Shoot(*attack, muzzle != nullptr ? muzzle->position() : transform().position(), GetBaseDamage());
    }
    if (CannonShootEffects* effects = _cannonShootEffects.Get()) {
        if (left) {
            effects->PlayLeft();
        } else {
            effects->PlayRight();
        }
    }
}

void PlayerDoubleCannonWeapon::Reflect(engine::TypeBuilder<PlayerDoubleCannonWeapon>& t) {
    t.Base<PlayerBaseWeapon>()
        .Field("_cannonShootEffects", &PlayerDoubleCannonWeapon::_cannonShootEffects)
        .Field("_leftCannon", &PlayerDoubleCannonWeapon::_leftCannon)
        .Field("_rightCannon", &PlayerDoubleCannonWeapon::_rightCannon);
}

namespace {
const engine::TypeRegistrar<PlayerDoubleCannonWeapon> registrar("PlayerDoubleCannonWeapon");
}

}  // namespace vexa
