// `SkinType`: the player's skins; Default means the evolution's default look; stored in the skin save record.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class SkinType : int {
    Default = 0,
    Toxic = 1,
    Robot = 2,
    Lava = 3,
    Hunter = 4,
    Gilmen = 5,
    Aerial = 6,
};

}  // namespace vexa
