/*
 * Forwards to the shared cancellation state, and treats a token without one as never cancelled.
 */
#include "engine/core/CancellationToken.h"

#include "engine/core/CancellationState.h"
#include "engine/core/OperationCanceledError.h"
#include "engine/core/SafeCall.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    // Passes a copy, because the original is still needed below when Add refuses it with 0.
    const std::uint64_t id = state_->Add(callback);
    if (id == 0) {
        SafeCall(nullptr, "a cancellation callback", callback);
        // The callback has already run, so the caller gets an empty registration with nothing to
        // remove.
        return {};
    }
    return CancellationRegistration(state_, id);
}

}  // namespace engine
