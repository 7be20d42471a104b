/*
 * Reads the steady clock for frame time and the system clock for Unix time, and derives a run's
 * wall clock from a frame clock's progress since construction.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Saturating.h"

namespace engine {

double RealClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemWallClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SystemWallClock::UnixSecondsPrecise() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// clockStart_ reads the member because the parameter has been moved from; this relies on clock_
// being declared before clockStart_.
RunWallClock::RunWallClock(std::shared_ptr<const IClock> clock, double startUnixSeconds)
    : clock_(std::move(clock)), startUnix_(startUnixSeconds), clockStart_(clock_->Now()) {}

std::int64_t RunWallClock::UnixSeconds() const {
    // However far it was moved, the clock still reads as some second.
    return Saturating::Narrow<std::int64_t>(std::floor(UnixSecondsPrecise()));
}

double RunWallClock::UnixSecondsPrecise() const {
    // With a start of 1000, a frame clock gone from 5 to 8 and a jump of -10, this gives 993.
    return startUnix_ + (clock_->Now() - clockStart_) + jumped_;
}

}  // namespace engine
