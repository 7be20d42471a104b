// `BuffInfo`: what an area keeps about one target standing in it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vexa {

struct BuffInfo {
    // Seconds of game time since the target entered the area.
    float timeInArea = 0.0f;
    // The movement component on the entering collider's object, if any; kept for the areas' later users.
    engine::Ref<engine::Component> agentMovementComponent;
};

}  // namespace vexa
