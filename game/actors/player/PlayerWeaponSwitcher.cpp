/*
 * Picks one weapon set by the player's gear power and hands its guns to the shooting action.
 * UpdatePlayerWeapons hides the guns of all sets, scans for the highest level within the gear
 * power, then installs that set's guns by slot and shows them. Nothing here listens for changes,
 * so UpdatePlayerWeapons has to be called again after the gear power rises.
 */
#include "game/actors/player/PlayerWeaponSwitcher.h"

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerBaseWeapon.h"
#include "game/actors/player/PlayerShootAction.h"

namespace vexa {

void PlayerWeaponSwitcher::HideAllWeapons() {
    for (const WeaponLevelUpgrade& entry : _playerWeaponUpgrades)
        for (const auto& [type, weapon] : entry.weaponSet)
            if (PlayerBaseWeapon* gun = weapon.Get()) gun->ToggleWeapon(false);
}

void PlayerWeaponSwitcher::UpdatePlayerWeapons() {
    // Hiding comes first, so a gun that belongs to several sets still ends up visible when the
    // chosen set contains it. If no set is reached, all of them stay hidden.
    HideAllWeapons();
    if (_playerWeaponUpgrades.empty()) return;
    const int gearPower = Player::GearPower();
    int bestLevel = 0;
    const WeaponLevelUpgrade* chosen = nullptr;
    for (const WeaponLevelUpgrade& entry : _playerWeaponUpgrades) {
        // The list need not be sorted: with levels 5, 1 and 3 and a gear power of 4, the scan
        // skips 5, takes 1 and then replaces it with 3.
        if (entry.weaponSetLevel <= gearPower && entry.weaponSetLevel >= bestLevel) {
            chosen = &entry;
            bestLevel = entry.weaponSetLevel;
        }
    }
    // A set of level 0 passes the comparison above, since `bestLevel` starts at 0, and is turned
    // away here.
    if (bestLevel == 0 || chosen == nullptr) return;
    PlayerShootAction* action = _playerShootAction.Get();
    for (const auto& [type, weapon] : chosen->weaponSet) {
        PlayerBaseWeapon* gun = weapon.Get();
        if (gun == nullptr) continue;
        if (type == PlayerWeaponType::Primary) {
            if (action != nullptr) action->SetPrimaryWeapon(gun);
        } else if (type == PlayerWeaponType::Secondary) {
            if (action != nullptr) action->SetSecondaryWeapon(gun);
        } else {
            continue;
        }
        // Reached for the two known slots even when there is no shooting action, so the gun is
        // shown although it was not installed anywhere.
        gun->ToggleWeapon(true);
    }
}

void PlayerWeaponSwitcher::WeaponLevelUpgrade::Reflect(engine::TypeBuilder<WeaponLevelUpgrade>& t) {
    t.Field("weaponSetLevel", &WeaponLevelUpgrade::weaponSetLevel).Field("weaponSet", &WeaponLevelUpgrade::weaponSet);
}

void PlayerWeaponSwitcher::Reflect(engine::TypeBuilder<PlayerWeaponSwitcher>& t) {
    t.Field("_playerShootAction", &PlayerWeaponSwitcher::_playerShootAction)
        .Field("_playerWeaponUpgrades", &PlayerWeaponSwitcher::_playerWeaponUpgrades);
}

namespace {
const engine::EnumRegistrar<PlayerWeaponType> typeRegistrar("PlayerWeaponType",
                                                            {{"Primary", PlayerWeaponType::Primary},
                                                             {"Secondary", PlayerWeaponType::Secondary}});
const engine::TypeRegistrar<PlayerWeaponSwitcher::WeaponLevelUpgrade> upgradeRegistrar(
    "PlayerWeaponSwitcher.WeaponLevelUpgrade");
const engine::TypeRegistrar<PlayerWeaponSwitcher> registrar("PlayerWeaponSwitcher");
}  // namespace

}  // namespace vexa
