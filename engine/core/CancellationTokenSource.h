// Signals cancellation to the tokens it hands out. Copies share one source, so a copy captured in a callback cancels
// the same tokens; dropping every copy does not cancel them.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/CancellationToken.h"

namespace engine {

namespace detail {
class CancellationState;
}

class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Cancelled as soon as any of the given tokens is (at once when one already is).
    static CancellationTokenSource CreateLinked(const CancellationToken& a, const CancellationToken& b);
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    // Runs the tokens' callbacks on this thread before it returns; later calls do nothing.
    void Cancel();
    // Cancels once `seconds` of real time (Time::realtimeSinceStartup) have passed, checked at the start of each
    // frame; a later call replaces the timer; 0 or less cancels now. Main thread only.
    void CancelAfter(double seconds);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
