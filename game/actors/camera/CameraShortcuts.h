// The toolbox's camera shortcuts: they queue reveals on the level's camera, which lives above the toolbox, so they
// sit beside the camera instead of in `GameUtils`.
#pragma once

#include "game/core/types/CurrencyType.h"
#include "game/core/types/PlayerStat.h"

namespace engine {
class Transform;
}

namespace vexa {

class CameraShortcuts {
public:
    static constexpr float kStayDuration = 1.0f;

    // Queues a camera reveal of the target that stays `stay` seconds; false without a target or a level camera.
    static bool Reveal(engine::Transform* target, float stay = kStayDuration);

    // Shows the building that raises the stat for a second, when it exists and the level has a camera.
    static void ShowDeviceForPlayerStat(PlayerStat stat);
    // Shows where the currency can be obtained now for a second; false when no source is known or there is no
    // camera to show it with.
    static bool ShowClosestCurrencySource(CurrencyType type);
};

}  // namespace vexa
