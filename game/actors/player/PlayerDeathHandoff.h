// Where the player's death clip hands over: the hunt manager and the level sit above the actors, so they follow
// these (the hunt flag itself is HuntState's).
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class PlayerDeathHandoff {
public:
    // The player died in a hunt: the hunt manager's OnPlayerDeath decides.
    static engine::Event<> PlayerDiedInHunt;
    // The level's RestorePlayerToBase, with whether to move the player to the base spawn point.
    static engine::Event<bool> RestorePlayerToBase;

    static void ResetForTests();
};

}  // namespace vexa
