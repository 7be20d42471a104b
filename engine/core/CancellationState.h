// The shared state behind a cancellation source and its tokens: the flag and the callbacks to run on cancel.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/CancellationRegistration.h"

namespace engine::detail {

class CancellationState {
public:
    bool IsCancellationRequested() const { return canceled_.load(std::memory_order_acquire); }

    // Runs the callbacks on the calling thread, in registration order; later calls do nothing.
    void Cancel();

    // Returns 0 when the state is already cancelled: the caller runs the callback itself.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

    // Registrations on the tokens a linked source listens to; they end with this state.
    void KeepLink(CancellationRegistration link);

    // Bumped by each CancelAfter so that only the latest timer fires.
    std::uint64_t NextTimerGeneration() { return ++timerGeneration_; }
    bool IsTimerCurrent(std::uint64_t generation) const { return timerGeneration_.load() == generation; }

private:
    std::mutex mutex_;
    std::atomic<bool> canceled_{false};
    std::uint64_t nextId_ = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks_;
    std::vector<CancellationRegistration> links_;
    std::atomic<std::uint64_t> timerGeneration_{0};
};

}  // namespace engine::detail
