// `SquadPowerCalculator`: the player's squad power, derived on every call from the saved nest level (each level
// adds its configured increase) and the saved minion levels (each level above the first adds the minion's share).
#pragma once

#include "game/core/types/AgentType.h"

namespace vexa {

class SquadPowerCalculator {
public:
    // Never below 0.
    static int GetCurrentSquadPower();
    // One minion type's share at its saved level plus `levelOffset` (1 previews the next level); 0 at level 1 or
    // below and for a type without a minion description.
    static int GetMinionSquadPower(AgentType type, int levelOffset);
    static int GetSquadPowerFromDebug() { return 0; }
};

}  // namespace vexa
