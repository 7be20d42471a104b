// Haptics for tests: every pulse is kept with the real time since start-up it was asked at.
#pragma once

#include <vector>

#include "platform/IHaptics.h"

namespace platform {

class RecordingHaptics : public IHaptics {
public:
    struct Pulse {
        int feedbackConstant = 0;
        int flags = 0;
        double realtime = 0.0;

        bool operator==(const Pulse&) const = default;
    };

    bool PerformHapticFeedback(int feedbackConstant, int flags) override;

    std::vector<Pulse> pulses;
    // What every pulse answers.
    bool answer = true;
};

}  // namespace platform
