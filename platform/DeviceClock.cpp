/*
 * Converts Unix seconds to local time with the UTC offset in force at that very moment, so summer
 * time follows the converted date and not today's. A fixed offset, once set, replaces the system
 * zone in each conversion, LocalNow included.
 */
#include "platform/DeviceClock.h"

#include <ctime>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace platform {
namespace {

// Kept inside a function so that it exists at first use, even during another file's static
// initialization.
std::optional<int>& FixedOffset() {
    static std::optional<int> offset;
    return offset;
}

const engine::ProcessReset reset{[] { DeviceClock::ResetForTests(); }};

}  // namespace

LocalDateTime DeviceClock::LocalNow() {
    return ToLocal(engine::Time::UnixNow());
}

LocalDateTime DeviceClock::ToLocal(std::int64_t unixSeconds) {
    return LocalDateTime::FromUnix(unixSeconds, UtcOffsetSeconds(unixSeconds));
}

int DeviceClock::UtcOffsetSeconds(std::int64_t unixSeconds) {
    // Tests for presence, not value, so a fixed offset of 0 still overrides the system zone.
    if (FixedOffset()) return *FixedOffset();
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A moment the C library cannot place (far outside its range) is shown as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

void DeviceClock::SetFixedUtcOffset(std::optional<int> offsetSeconds) {
    FixedOffset() = offsetSeconds;
}

void DeviceClock::ResetForTests() {
    FixedOffset().reset();
}

}  // namespace platform
