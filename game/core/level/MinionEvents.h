// The minions' saved levels, the level-up request of a minion upgrade and the level-up news, declared below the minion
// manager so that the minion upgrade works before the manager exists; the manager follows the request, naming it as its
// own.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionEvents {
public:
    // A minion upgrade was claimed for this type.
    static engine::Event<AgentType> LevelUpMinionRequested;
    // A minion type gained a level (the minion manager raises it as its own).
    static engine::Event<AgentType> MinionLevelledUp;

    // The type's saved level in the base scene record; 0 when it has none or without a save store.
    static int GetMinionLevel(AgentType type);
    // Over the friendly types with a level above 0, the sum of (level - 1): the upgrades bought beyond recruiting.
    static int GetTotalMinionUpgrades();

    static void ResetForTests();
};

}  // namespace vexa
