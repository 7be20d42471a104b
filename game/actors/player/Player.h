// The player character: the unit the joystick steers, whose stats come from the player record.
#pragma once

#include "game/actors/Unit.h"

namespace vexa {

class Player : public Unit {
public:
    // Freezes the game (time scale 0) while a level-up reveal shows the player, and gives time back after.
    void ToggleForUpgradeSequence(bool value);

    static void Reflect(engine::TypeBuilder<Player>& t);
};

}  // namespace vexa
