// Constants of the frame-rate measurement that picks a quality level.
#pragma once

namespace vexa {

class GlobalSettings {
public:
    static constexpr bool CanUseDynamicSettings() { return true; }
    // An average at or above this keeps the high level.
    static constexpr int QualityMinFps() { return 45; }
    // Seconds a measurement runs before it decides; 0 or below leaves the decision to the caller.
    static constexpr float QualityTimer() { return 10.0f; }
};

}  // namespace vexa
