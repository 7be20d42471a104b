// The power-ups of the player, one of the game loop's updatables. The break power-up is permanent: it is active from
// the first moment, never ends and is never offered on a button, so the queries answer from the type alone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/IUpdatable.h"
#include "game/core/types/PowerUpType.h"

namespace vexa {

class PowerUpManager : public IUpdatable {
public:
    // The types active now; kept across managers, as the game scene loads again.
    static std::vector<PowerUpType> activePowerUps;
    // Declared below the actors, where the effects that follow them can reach them.
    static engine::Event<PowerUpType>& OnPowerUpStart;
    static engine::Event<PowerUpType>& OnPowerUpEnd;

    // Lists every type that is active, in enumeration order.
    PowerUpManager();

    static bool IsPowerUpActive(PowerUpType type);
    // What the break action multiplies its damage by: the remote value for the break power-up, 1 for anything else.
    static int GetPowerUpMultiplier(PowerUpType type);
    static bool IsPowerUpButtonActive(PowerUpType type);
    // Ignored while the type is active (always, for the break power-up).
    static void StartPowerUp(PowerUpType type);
    static void InvokeStartEvent(PowerUpType type);
    static void InvokeEndEvent(PowerUpType type);
    // Whether its saved end time was never written.
    static bool IsFirstTimePowerUp(PowerUpType type);
    // From now to its saved end time, as "29m 59s"; empty once it is past, and for other types.
    static std::string GetPowerUpTime(PowerUpType type);

    // Ends every listed type that is no longer active.
    void GameUpdate(float deltaTime) override;

    static void ResetForTests();
};

}  // namespace vexa
