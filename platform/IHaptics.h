// The device's vibration motor as a view drives it: one short pulse of a haptic feedback constant.
#pragma once

namespace platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;
    // Whether the pulse was played.
    virtual bool PerformHapticFeedback(int feedbackConstant, int flags) = 0;
};

}  // namespace platform
