// Which camera of the level shows a reveal.
#pragma once

namespace vexa {

enum class CameraVariant : int {
    Player = 0,
    PointOfInterest = 1,
    LevelUp = 2,
};

}  // namespace vexa
