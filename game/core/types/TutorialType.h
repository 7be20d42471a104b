// `TutorialType`: the onboarding steps; elsewhere it is named `Tutorial::Type` (the tutorial component can alias it as
// `using Type = TutorialType;`); stored in the tutorial save record as numbers. The values are fixed because stored
// data relies on them.
#pragma once

namespace vexa {

enum class TutorialType : int {
    Movement = 0,
    EggSpawn = 1,
    Upgrade = 2,
    PlayerDisplay = 3,
    Attack = 4,
};

}  // namespace vexa
