// A callback registered on a cancellation token; destroying or resetting it takes the callback off the token.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class CancellationState;
}

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Reset(); }

    // A callback already running on another thread is not waited for.
    void Reset();
    // True while the callback is registered and has not run.
    bool active() const;

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
