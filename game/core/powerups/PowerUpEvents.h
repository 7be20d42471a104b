// The power-ups' static events and their one query, declared below the actors so that effects can follow them
// without reaching up to the power-up manager, which raises them and names them as its own.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/PowerUpType.h"

namespace vexa {

class PowerUpEvents {
public:
    static engine::Event<PowerUpType> OnPowerUpStart;
    static engine::Event<PowerUpType> OnPowerUpEnd;

    // The break power-up is permanent; no other type is ever active.
    static bool IsPowerUpActive(PowerUpType type) { return type == PowerUpType::BreakPowerUp; }

    static void ResetForTests();
};

}  // namespace vexa
