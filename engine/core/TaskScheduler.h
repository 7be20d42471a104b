// The frame-clock side of tasks: delays on real time and next-frame waits (checked at the inbox phase), next fixed
// step waits, CancelAfter timers, and the process reset that frees pending waits and the frames behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/CancellationToken.h"
#include "engine/core/Task.h"

namespace engine {

namespace detail {
class CancellationState;
}

class TaskScheduler {
public:
    // Main thread only. A wait whose token is cancelled ends cancelled at once.
    static Task<> Delay(double seconds, const CancellationToken& token);
    static Task<> NextFixedStep(const CancellationToken& token);
    static void CancelAt(const std::shared_ptr<detail::CancellationState>& state, double due, std::uint64_t generation);

    // Counts for tests: waits not yet due, and task coroutine frames alive.
    static std::size_t pendingWaits();
    static std::size_t liveFrames();

    // Drops every wait unfinished and destroys every live task frame; registered with ProcessState.
    static void ResetForTests();
};

}  // namespace engine
