// Routines: C++20 coroutines owned by a component and resumed by the frame loop between frames.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class AsyncOperation;

namespace detail {
struct RoutineRecord;
}

// Names a started routine for StopRoutine; empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it as a child of the awaiting one and resumes the parent when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, Routine };

void SuspendOn(Routine::Handle h, WaitKind kind, double seconds = 0.0, std::function<bool()> predicate = {},
               std::uint64_t routineId = 0);

}  // namespace detail

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes at the next fixed step (none run while the time scale is 0).
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Scaled seconds; resumes in a later frame once they have passed.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// Real seconds, unaffected by the time scale; 0 lasts to the next frame.
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

// Checked at once, then once a frame after Update until it holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, detail::WaitKind::Until, 0.0, predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        detail::SuspendOn(h, detail::WaitKind::Until, 0.0, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (StartRoutine's handle) to end.
struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const {
        detail::SuspendOn(h, detail::WaitKind::Routine, 0.0, {}, routine.id);
    }
    void await_resume() const noexcept {}
};

// Waits until an async operation (a scene load, an unload) is done.
WaitUntil operator co_await(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
