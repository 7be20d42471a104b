/*
 * Keeps the pending callbacks and the links to parent tokens behind one mutex. Cancel raises the
 * flag first and then drains the list; since Add checks the flag under the same lock, a callback
 * is either queued in time for the drain or refused with 0.
 */
#include "engine/core/CancellationState.h"

#include <algorithm>

#include "engine/core/SafeCall.h"

namespace engine::detail {

void CancellationState::Cancel() {
    {
        std::lock_guard lock(mutex_);
        if (canceled_.load()) return;
        canceled_.store(true, std::memory_order_release);
    }
    // One at a time, so a callback that disposes a later registration keeps that one from running.
    for (;;) {
        std::function<void()> callback;
        {
            // Held only while the callback leaves the list, so the callback itself may call Add or
            // Remove without deadlocking on this non-recursive mutex.
            std::lock_guard lock(mutex_);
            if (callbacks_.empty()) break;
            callback = std::move(callbacks_.front().second);
            callbacks_.erase(callbacks_.begin());
        }
        SafeCall(nullptr, "a cancellation callback", callback);
    }
    // Declared outside the locked block, so the links are destroyed after the lock is released;
    // each one then removes its callback from the parent's state.
    std::vector<CancellationRegistration> links;
    {
        std::lock_guard lock(mutex_);
        links.swap(links_);
    }
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (canceled_.load()) return 0;
    // The increment comes first, so ids start at 1 and 0 stays free to mean refused.
    callbacks_.emplace_back(++nextId_, std::move(callback));
    return nextId_;
}

void CancellationState::Remove(std::uint64_t id) {
    std::function<void()> dropped;  // destroyed outside the lock: it may own other registrations
    std::lock_guard lock(mutex_);
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [id](const auto& c) { return c.first == id; });
    // A callback that has run or is running has already left the list, so removing it does
    // nothing.
    if (it == callbacks_.end()) return;
    dropped = std::move(it->second);
    callbacks_.erase(it);
}

void CancellationState::KeepLink(CancellationRegistration link) {
    std::lock_guard lock(mutex_);
    links_.push_back(std::move(link));
}

}  // namespace engine::detail
