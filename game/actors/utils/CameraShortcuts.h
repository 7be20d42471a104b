// The toolbox's camera shortcuts: they queue reveals on the level's camera, which lives above the toolbox, so they
// sit beside the camera instead of in `GameUtils`.
#pragma once

#include "game/core/types/PlayerStat.h"

namespace vexa {

class CameraShortcuts {
public:
    static constexpr float kStayDuration = 1.0f;

    // Shows the building that raises the stat for a second, when it exists and the level has a camera.
    static void ShowDeviceForPlayerStat(PlayerStat stat);
};

}  // namespace vexa
