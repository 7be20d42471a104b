// `PlayerWeaponSwitcher`: the guns of the player's gear power. Only the call the player makes so far; the guns
// come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerWeaponSwitcher : public engine::Component {
public:
    virtual void UpdatePlayerWeapons();

    static void Reflect(engine::TypeBuilder<PlayerWeaponSwitcher>& t);
};

}  // namespace vexa
