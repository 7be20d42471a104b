// `PowerUpType`: the player's boosts. Stored as its number.
#pragma once

namespace vexa {

enum class PowerUpType : int {
    BreakPowerUp = 0,
};

}  // namespace vexa
