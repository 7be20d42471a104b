// `PlayerWeaponSwitcher`: installs the guns of the highest weapon set that the saved gear power has reached into the
// shooting action, and hides the others.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/PlayerWeaponType.h"

namespace vexa {

class PlayerBaseWeapon;
class PlayerShootAction;

class PlayerWeaponSwitcher : public engine::Component {
public:
    struct WeaponLevelUpgrade {
        // The gear power that unlocks the set; a set of level 0 never installs.
        int weaponSetLevel = 0;
        std::map<PlayerWeaponType, engine::Ref<PlayerBaseWeapon>> weaponSet;

        static void Reflect(engine::TypeBuilder<WeaponLevelUpgrade>& t);
    };

    // Among equal levels the later entry wins.
    virtual void UpdatePlayerWeapons();
    void HideAllWeapons();

    static void Reflect(engine::TypeBuilder<PlayerWeaponSwitcher>& t);

private:
    engine::Ref<PlayerShootAction> _playerShootAction;
    std::vector<WeaponLevelUpgrade> _playerWeaponUpgrades;
};

}  // namespace vexa
