// The device's local date and time: the engine's wall clock seen through the device's time zone, or through a fixed
// offset that tests set so fire times do not depend on the machine's zone.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/LocalDateTime.h"

namespace platform {

class DeviceClock {
public:
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(std::int64_t unixSeconds);
    // Seconds east of UTC at that moment (summer time included).
    static int UtcOffsetSeconds(std::int64_t unixSeconds);
    // None goes back to the system's zone.
    static void SetFixedUtcOffset(std::optional<int> offsetSeconds);
    static void ResetForTests();
};

}  // namespace platform
