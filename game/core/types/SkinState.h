// `SkinState`: how a skin stands for the player: not owned, owned, or worn.
#pragma once

namespace vexa {

enum class SkinState : int {
    Locked = 0,
    Unlocked = 1,
    Selected = 2,
};

}  // namespace vexa
