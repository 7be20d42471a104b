/*
 * Writes both numbers to the debug log and returns true for any values, without checking either of
 * them.
 */
#include "platform/DesktopHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

bool DesktopHaptics::PerformHapticFeedback(int feedbackConstant, int flags) {
    engine::Log::Debug("Haptic pulse: constant " + std::to_string(feedbackConstant) + ", flags " +
                       std::to_string(flags));
    return true;
}

}  // namespace platform
