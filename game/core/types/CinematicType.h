// `CinematicType`: the pre-authored cut-scenes; stored in the cinematics save record.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class CinematicType : int {
    Unset = 0,
    CrocodileIntro = 1,
    FirstEggReturn = 2,
    BridgeDestruction = 3,
    HatchOpen = 4,
    FarmGateOpen = 5,
    SecondEggReturn = 100,
    FarmEnd = 200,
};

}  // namespace vexa
