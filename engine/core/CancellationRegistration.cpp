/*
 * Ties a callback's place on a token to this object's lifetime through a weak state pointer and an
 * id, where id 0 means there is nothing to remove.
 */
#include "engine/core/CancellationRegistration.h"

#include <utility>

#include "engine/core/CancellationState.h"

namespace engine {

// Zeroing the other's id keeps its destructor from removing the callback that now belongs here.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far comes off its token before the new one is taken over.
        Reset();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Reset() {
    if (id_ == 0) return;
    if (auto state = state_.lock()) state->Remove(id_);
    id_ = 0;
    state_.reset();
}

bool CancellationRegistration::active() const {
    auto state = state_.lock();
    return id_ != 0 && state && !state->IsCancellationRequested();
}

}  // namespace engine
