/*
 * Records the pulse before returning the preset answer, so pulses answered with false are listed
 * too.
 */
#include "platform/RecordingHaptics.h"

#include "engine/core/Time.h"

namespace platform {

bool RecordingHaptics::PerformHapticFeedback(int feedbackConstant, int flags) {
    pulses.push_back({feedbackConstant, flags, engine::Time::realtimeSinceStartup()});
    return answer;
}

}  // namespace platform
