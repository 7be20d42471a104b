/*
 * Holds the storage of the two static power-up events and clears both for tests.
 */
#include "game/core/powerups/PowerUpEvents.h"

namespace vexa {

engine::Event<PowerUpType> PowerUpEvents::OnPowerUpStart;
engine::Event<PowerUpType> PowerUpEvents::OnPowerUpEnd;

void PowerUpEvents::ResetForTests() {
    OnPowerUpStart.Clear();
    OnPowerUpEnd.Clear();
}

}  // namespace vexa
