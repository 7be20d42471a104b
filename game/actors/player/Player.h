// The player character: the unit the joystick steers, whose stats come from the player record.
#pragma once

#include "game/actors/Unit.h"

namespace vexa {

class Player : public Unit {};

}  // namespace vexa
