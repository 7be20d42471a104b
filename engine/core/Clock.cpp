#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <utility>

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

RunWallClock::RunWallClock(std::shared_ptr<const IClock> clock, double startUnixSeconds)
    : clock_(std::move(clock)), startUnix_(startUnixSeconds), clockStart_(clock_->Now()) {}

std::int64_t RunWallClock::UnixSeconds() const {
    return static_cast<std::int64_t>(std::floor(UnixSecondsPrecise()));
}

double RunWallClock::UnixSecondsPrecise() const {
    return startUnix_ + (clock_->Now() - clockStart_);
}

}  // namespace engine
