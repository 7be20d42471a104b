// What the touching fingers did together this frame: their centre, pinch (spread ratio) and twist.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/input/Finger.h"

namespace engine {

struct Gesture {
    std::span<const Finger> fingers;  // valid only while the gesture event is being raised
    Vector2 screenCenter{0.0f};
    Vector2 lastScreenCenter{0.0f};
    Vector2 startScreenCenter{0.0f};
    float pinchScale = 1.0f;            // spread now / spread at the previous frame; below 1 = moving together
    float pinchScaleSinceStart = 1.0f;  // spread now / spread of the start positions
    float twistDegrees = 0.0f;          // turn since the previous frame, counter-clockwise positive

    Vector2 screenDelta() const { return screenCenter - lastScreenCenter; }

    // Measures the given fingers; with fewer than two the scales are 1 and the twist 0.
    static Gesture Measure(std::span<const Finger> fingers);
};

}  // namespace engine
