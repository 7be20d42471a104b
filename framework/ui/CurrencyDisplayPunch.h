// The landing punch of a counter's icon, made once per counter and restarted on later landings so punches never
// stack.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace vexa {

class CurrencyDisplayPunch {
public:
    static constexpr float kStrength = 0.4f;
    static constexpr float kDuration = 0.35f;
    static constexpr int kVibrato = 2;
    static constexpr float kElasticity = 1.0f;

    // Restarts `punch` when it is still alive; otherwise makes it on the icon's node (nothing without an icon).
    static void Play(engine::Tween& punch, engine::Image* icon);
};

}  // namespace vexa
