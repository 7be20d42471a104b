// `AiPowerType`: the four AI powers; key (as a number) of the player save's AI power levels.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class AiPowerType : int {
    Green = 0,
    Purple = 1,
    Red = 2,
    Yellow = 3,
};

}  // namespace vexa
