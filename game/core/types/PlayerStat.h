// `PlayerStat`: the player's progression stats, as named in stat events, requirements and icons.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class PlayerStat : int {
    Evolution = 0,
    BreakPower = 1,
    GearPower = 2,
    SquadPower = 3,
    AiPower = 4,
};

}  // namespace vexa
