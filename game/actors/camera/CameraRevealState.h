// The steps of a camera reveal the camera manager announces.
#pragma once

namespace vexa {

enum class CameraRevealState : int {
    None = 0,
    Started = 1,
    Arrived = 2,
    Returning = 3,
};

}  // namespace vexa
