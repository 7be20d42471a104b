/*
 * Cancels the state its tokens share in one of three ways: directly, through a callback on a
 * parent token, or by a timer handed to the scheduler.
 */
#include "engine/core/CancellationTokenSource.h"

#include "engine/core/CancellationState.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
    return CreateLinked({a, b});
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    // The parents hold only a weak link, so a linked source nobody uses any more is freed and leaves them.
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const CancellationToken& parent : tokens) {
        auto registration = parent.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        // A parent that is already cancelled runs the callback inside Register, so the linked
        // source is cancelled by now and needs no further parents.
        if (linked.IsCancellationRequested()) break;
        // Without this the registration would end with the loop body and take the callback off the
        // parent.
        linked.state_->KeepLink(std::move(registration));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCancellationRequested();
}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    // Taken before the zero check, so an immediate cancel also outdates earlier timers. Calls with
    // 5 and then 2 seconds get generations 1 and 2, and only 2 still passes IsTimerCurrent.
    const std::uint64_t generation = state_->NextTimerGeneration();
    if (seconds <= 0.0) {
        Cancel();
        return;
    }
    TaskScheduler::CancelAt(state_, Time::realtimeSinceStartup() + seconds, generation);
}

}  // namespace engine
