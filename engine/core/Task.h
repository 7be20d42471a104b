// Task<T>: the result of asynchronous game code written as a coroutine, or handed out by a TaskCompletionSource.
// The body starts at once; awaiting code always goes on on the main thread; the outcome is a value, an exception or
// a cancellation (OperationCanceledError). Copies share one task, so several waiters may observe it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/OperationCanceledError.h"
#include "engine/core/TaskFrames.h"
#include "engine/core/TaskState.h"

namespace engine {

struct NextFrame;
struct FixedStep;

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

// The frame-clock waits behind `co_await NextFrame{}` and `co_await FixedStep{}` inside a task.
Task<> NextFrameWait();
Task<> FixedStepWait();

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return state_->IsCompleted(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> waiter) {
        static_assert(std::is_base_of_v<TaskPromiseBase, P>,
                      "Only a task can co_await a task; a Routine waits with WaitForTask(task).");
        auto resumer = waiter.promise().PrepareWait();
        if (state_->AddResumer(resumer)) return true;
        resumer->Disarm();
        return false;
    }
    decltype(auto) await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state_->Value();
        } else {
            return T(state_->Value());
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class A>
concept NotRoutineFrameWait =
    !std::is_same_v<std::remove_cvref_t<A>, NextFrame> && !std::is_same_v<std::remove_cvref_t<A>, FixedStep>;

// Common to Task<T> and Task<void> promises: eager start, outcome at the end, the frame freed as it completes.
template <class T>
class TaskPromiseCommon : public TaskPromiseBase {
public:
    TaskPromiseCommon() : state_(std::make_shared<TaskState<T>>()) {}

    std::suspend_never initial_suspend() noexcept { return {}; }

    // Frees the frame first (its locals end before anyone sees the outcome), then publishes the outcome, which
    // wakes the waiters on this thread.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> frame) noexcept {
            TaskPromiseCommon& promise = frame.promise();
            std::shared_ptr<TaskState<T>> state = std::move(promise.state_);
            std::exception_ptr error = std::move(promise.error_);
            const bool canceled = promise.canceled_;
            frame.destroy();
            if (!error) {
                state->PublishStored();
            } else if (canceled) {
                state->TryCancel(std::move(error));
            } else {
                state->TryFault(std::move(error));
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        error_ = std::current_exception();
        // A cancellation that escapes the body cancels the task rather than faulting it.
        try {
            std::rethrow_exception(error_);
        } catch (const OperationCanceledError&) {
            canceled_ = true;
        } catch (...) {
        }
    }

    // Lets a task body use the routine spellings for frame waits.
    Task<> await_transform(const NextFrame&);
    Task<> await_transform(const FixedStep&);
    template <NotRoutineFrameWait A>
    A&& await_transform(A&& awaitable) noexcept {
        return std::forward<A>(awaitable);
    }

protected:
    std::shared_ptr<TaskState<T>> state_;

private:
    std::exception_ptr error_;
    bool canceled_ = false;
};

template <class T>
class TaskPromise : public TaskPromiseCommon<T> {
public:
    Task<T> get_return_object();
    void return_value(T value) { this->state_->StoreValue(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    // An empty task: valid() is false and awaiting it throws std::logic_error.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TryFault(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<State>();
        state->TryCancel();
        return Task(std::move(state));
    }

    bool valid() const { return state_ != nullptr; }
    // Completed in any way: a value, a fault or a cancellation.
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == detail::TaskStatus::Canceled; }
    // The fault or the cancellation (an OperationCanceledError); null otherwise.
    std::exception_ptr Exception() const { return state_ ? state_->error() : nullptr; }

    // The value of a completed task; rethrows its fault or cancellation; std::logic_error while it is pending.
    decltype(auto) Get() const { return Checked().Value(); }

    // For code that is not a coroutine: runs on the main thread once the task completes (at once when it already
    // has and this is the main thread). Exceptions the callback throws are logged.
    void ContinueWith(std::function<void(const Task&)> callback) const {
        Checked().AddCallback([callback = std::move(callback)](const std::shared_ptr<detail::TaskStateBase>& s) {
            callback(Task(std::static_pointer_cast<State>(s)));
        });
    }

    // Fire-and-forget: the task runs on by itself; a fault that escapes it is logged once, a cancellation is not.
    void Forget() const {
        if (!state_) return;
        state_->AddCallback([](const std::shared_ptr<detail::TaskStateBase>& s) {
            if (s->status() == detail::TaskStatus::Faulted) Log::Exception(s->error());
        });
    }

    detail::TaskAwaiter<T> operator co_await() const {
        Checked();
        return detail::TaskAwaiter<T>(state_);
    }

    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    detail::TaskStatus Status() const { return state_ ? state_->status() : detail::TaskStatus::Pending; }
    State& Checked() const {
        if (!state_) throw std::logic_error("This task is empty: it was default-constructed or moved from.");
        return *state_;
    }

    std::shared_ptr<State> state_;
};

// A task that has already succeeded.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    state->TrySucceed(std::forward<T>(value));
    return Task<std::decay_t<T>>(std::move(state));
}
inline Task<> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySucceed();
    return Task<>(std::move(state));
}

template <class T>
void Forget(const Task<T>& task) {
    task.Forget();
}

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    this->frame_ = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(this->state_);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    this->frame_ = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<void>(this->state_);
}

template <class T>
Task<> TaskPromiseCommon<T>::await_transform(const NextFrame&) {
    return NextFrameWait();
}
template <class T>
Task<> TaskPromiseCommon<T>::await_transform(const FixedStep&) {
    return FixedStepWait();
}

}  // namespace detail

}  // namespace engine
