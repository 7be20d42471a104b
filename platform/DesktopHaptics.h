// Haptics on a desktop, which has no motor: every pulse is logged and reported as played.
#pragma once

#include "platform/IHaptics.h"

namespace platform {

class DesktopHaptics : public IHaptics {
public:
    bool PerformHapticFeedback(int feedbackConstant, int flags) override;
};

}  // namespace platform
