// The minions' saved levels and the level-up request of a minion upgrade, declared below the minion manager so that
// the minion upgrade works before the manager exists; the manager follows the request, naming it as its own.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionEvents {
public:
    // A minion upgrade was claimed for this type.
    static engine::Event<AgentType> LevelUpMinionRequested;

    // The type's saved level in the base scene record; 0 when it has none or without a save store.
    static int GetMinionLevel(AgentType type);

    static void ResetForTests();
};

}  // namespace vexa
