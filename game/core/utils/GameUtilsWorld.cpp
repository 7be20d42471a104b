/*
 * Passes one blink request on to each active blinker under a transform; null settings travel
 * along, and each blinker then picks its own default.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/vfx/Blinker.h"

namespace vexa {

void GameUtils::TryToBlink(engine::Transform* transform, const BlinkSettings* settings) {
    if (transform == nullptr) return;
    for (Blinker* blinker : transform->sceneObject().GetComponentsInChildren<Blinker>(false))
        blinker->Blink(settings);
}

}  // namespace vexa
