// One contact on the screen (a touch, or the mouse's left button) as the game reads it during a frame.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// Positions are screen pixels, origin at the bottom left, y up.
struct Finger {
    int index = 0;          // the lowest index free when it went down; reused once it is gone
    bool isActive = false;  // touching; false in the frame it is released
    bool isMouse = false;
    bool down = false;  // went down this frame
    bool up = false;    // released this frame
    bool startedOverInterface = false;
    bool tap = false;  // released this frame as a short press that barely moved
    int tapCount = 0;  // 2 for the second tap of a double tap; 0 unless `tap`
    float age = 0.0f;  // unscaled seconds since it went down (frozen at release)
    Vector2 startScreenPosition{0.0f};
    Vector2 lastScreenPosition{0.0f};  // where it was at the previous frame (its start in its first frame)
    Vector2 screenPosition{0.0f};

    Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
    Vector2 swipeScreenDelta() const { return screenPosition - startScreenPosition; }
};

}  // namespace engine
