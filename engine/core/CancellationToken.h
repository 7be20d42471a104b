// Lets work see that its caller wants it stopped; handed out by a CancellationTokenSource. A default token (None)
// is never cancelled.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/CancellationRegistration.h"

namespace engine {

namespace detail {
class CancellationState;
}

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None: such a token can never be cancelled, so nothing need watch it.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledError once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, on the thread that cancels; at once (before this returns) when the token is
    // already cancelled. Exceptions it throws are logged.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
