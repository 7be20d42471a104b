/*
 * Supplies the shot that a weapon attack commits: one launch from the muzzle with damage looked up
 * by gear power, then the muzzle effect.
 */
#include "game/actors/player/PlayerRocketWeapon.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/player/CannonShootEffects.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

int PlayerRocketWeapon::GetBaseDamage() {
    // Looked up anew for each shot, so a gain in gear power counts from the next rocket without
    // initialising the gun again.
    return Remote::GetDamageToShootableForLevel(Player::GearPowerIndex());
}

void PlayerRocketWeapon::CommitWeaponAttack() {
    const engine::Transform* muzzle = _shootSpot.Get();
    // Without a muzzle set, the shot leaves from the weapon's own position; without attack data
    // nothing is launched.
    if (const RangedAttackData* attack = CurrentAttack())
        Shoot(*attack, muzzle != nullptr ? muzzle->position() : transform().position(), GetBaseDamage());
    if (CannonShootEffects* effects = _cannonShootEffects.Get()) effects->PlayMiddle();
}

void PlayerRocketWeapon::Reflect(engine::TypeBuilder<PlayerRocketWeapon>& t) {
    t.Base<PlayerBaseWeapon>()
        .Field("_cannonShootEffects", &PlayerRocketWeapon::_cannonShootEffects)
        .Field("_shootSpot", &PlayerRocketWeapon::_shootSpot);
}

namespace {
const engine::TypeRegistrar<PlayerRocketWeapon> registrar("PlayerRocketWeapon");
}

}  // namespace vexa
