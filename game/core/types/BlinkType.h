// `BlinkType`: the named blink presets of the blink-settings database.
// They are fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class BlinkType : int {
    Default = 0,
    Damage = 1,
    ZeroDamage = 2,
    Loop = 3,
    TrapLoop = 4,
};

}  // namespace vexa
