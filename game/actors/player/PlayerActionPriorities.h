// `PlayerActionPriorities`: the fixed ranks of the player's actions; higher runs first.
#pragma once

#include <limits>

namespace vexa {

struct PlayerActionPriorities {
    static constexpr int Attack = std::numeric_limits<int>::max();
    static constexpr int Flamethrower = 3;
    static constexpr int Shoot = 2;
    static constexpr int Break = 0;
    static constexpr int HitNonBreakable = -1;
    static constexpr int Animation = -2;
    static constexpr int Idle = std::numeric_limits<int>::min();
};

}  // namespace vexa
