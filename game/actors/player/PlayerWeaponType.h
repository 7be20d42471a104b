// `PlayerWeaponType`: the slot a gun of a weapon set fills. Fixed values: authored data refers to them.
#pragma once

namespace vexa {

enum class PlayerWeaponType : int {
    Primary = 0,
    Secondary = 1,
};

}  // namespace vexa
