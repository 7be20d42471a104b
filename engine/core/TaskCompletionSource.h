// Completes a task from code that is not a coroutine: a callback, a worker thread, a platform answer. Callable from
// any thread; copies share one task.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Task.h"
#include "engine/core/TaskState.h"

namespace engine {

namespace detail {

// What completion sources of every result type share; the Set- forms throw std::logic_error when the task already
// has an outcome, the Try- forms return false.
template <class T>
class TaskCompletionSourceBase {
public:
    engine::Task<T> Task() const { return engine::Task<T>(state_); }

    bool TrySetException(std::exception_ptr error) { return state_->TryFault(std::move(error)); }
    bool TrySetCanceled() { return state_->TryCancel(); }
    void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }
    void SetCanceled() { Require(TrySetCanceled()); }

protected:
    static void Require(bool set) {
        if (!set) throw std::logic_error("The task already has an outcome; use the Try- form when that can happen.");
    }

    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace detail

template <class T = void>
class TaskCompletionSource : public detail::TaskCompletionSourceBase<T> {
public:
    bool TrySetResult(T value) { return this->state_->TrySucceed(std::move(value)); }
    void SetResult(T value) { this->Require(TrySetResult(std::move(value))); }
};

template <>
class TaskCompletionSource<void> : public detail::TaskCompletionSourceBase<void> {
public:
    bool TrySetResult() { return state_->TrySucceed(); }
    void SetResult() { Require(TrySetResult()); }
};

}  // namespace engine
