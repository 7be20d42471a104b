// The shared state of one task: its outcome and the continuations waiting for it. Completed from any thread;
// continuations always run on the main thread.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/OperationCanceledError.h"
#include "engine/core/TaskFrames.h"

namespace engine::detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    using Callback = std::function<void(const std::shared_ptr<TaskStateBase>&)>;

    virtual ~TaskStateBase() = default;

    TaskStatus status() const { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const { return status() != TaskStatus::Pending; }
    std::exception_ptr error() const { return IsCompleted() ? error_ : nullptr; }

    // False when the outcome was already set (the first one wins).
    bool TryCancel(std::exception_ptr reason = nullptr);
    bool TryFault(std::exception_ptr error);

    // False when the task is already complete: the waiter goes on without suspending.
    bool AddResumer(std::shared_ptr<Resumer> resumer);
    // Runs at once when complete and on the main thread; otherwise on the main thread at completion or at the
    // next frame.
    void AddCallback(Callback callback);

    // Throws the fault or the cancellation, or std::logic_error while the task is pending.
    void ThrowIfFailed() const;

protected:
    // Claims the right to set the outcome; the winner fills it in, then calls Publish.
    bool Claim();
    void Publish(TaskStatus status, std::exception_ptr error = nullptr);

private:
    struct Continuation {
        std::shared_ptr<Resumer> resumer;
        Callback callback;
    };
    void Run(std::vector<Continuation>& continuations);

    std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    bool claimed_ = false;
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySucceed(T value) {
        if (!Claim()) return false;
        value_.emplace(std::move(value));
        Publish(TaskStatus::Succeeded);
        return true;
    }
    // A coroutine stores its value when it returns and publishes it once its frame is gone.
    void StoreValue(T value) { value_.emplace(std::move(value)); }
    void PublishStored() {
        if (Claim()) Publish(TaskStatus::Succeeded);
    }

    // Throws the fault or the cancellation; for completed tasks only.
    const T& Value() const {
        ThrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySucceed() {
        if (!Claim()) return false;
        Publish(TaskStatus::Succeeded);
        return true;
    }
    void PublishStored() {
        if (Claim()) Publish(TaskStatus::Succeeded);
    }
    void Value() const { ThrowIfFailed(); }
};

}  // namespace engine::detail
