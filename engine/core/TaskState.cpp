/*
 * Carries a task from pending to one final outcome and hands its waiters to the main thread. A
 * completer claims the outcome, then publishes it: error and status are set and the continuation
 * list is taken out under one lock, and the list runs after that lock is released. Adding a waiter
 * checks the status under the same lock, so a waiter is either in the list taken out or sees a
 * finished task.
 */
#include "engine/core/TaskState.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine::detail {

// Separate from Publish so the winner can fill in the value while the status still reads Pending;
// a rival completer already loses here.
bool TaskStateBase::Claim() {
    std::lock_guard lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

void TaskStateBase::Publish(TaskStatus status, std::exception_ptr error) {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        // Pairs with the acquire load in status(): a thread that sees a finished status also sees
        // the error and value written before it.
        status_.store(status, std::memory_order_release);
        continuations.swap(continuations_);
    }
    if (continuations.empty()) return;
    if (MainThread::IsMainThread()) {
        Run(continuations);
        return;
    }
    // A worker's completion: the waiters go on at the next frame's inbox phase.
    MainThread::Post(
        [self = shared_from_this(), continuations = std::move(continuations)]() mutable { self->Run(continuations); });
}

bool TaskStateBase::TryCancel(std::exception_ptr reason) {
    if (!Claim()) return false;
    Publish(TaskStatus::Canceled, reason ? std::move(reason) : std::make_exception_ptr(OperationCanceledError()));
    return true;
}

bool TaskStateBase::TryFault(std::exception_ptr error) {
    // Replaced because ThrowIfFailed rethrows the stored error, and rethrowing a null
    // exception_ptr is undefined.
    if (!error) error = std::make_exception_ptr(std::invalid_argument("A task was faulted with no exception."));
    if (!Claim()) return false;
    Publish(TaskStatus::Faulted, std::move(error));
    return true;
}

bool TaskStateBase::AddResumer(std::shared_ptr<Resumer> resumer) {
    std::lock_guard lock(mutex_);
    if (status_.load() != TaskStatus::Pending) return false;
    continuations_.push_back({std::move(resumer), {}});
    return true;
}

void TaskStateBase::AddCallback(Callback callback) {
    {
        std::lock_guard lock(mutex_);
        if (status_.load() == TaskStatus::Pending) {
            continuations_.push_back({nullptr, std::move(callback)});
            return;
        }
    }
    std::vector<Continuation> one;
    one.push_back({nullptr, std::move(callback)});
    if (MainThread::IsMainThread()) {
        Run(one);
        return;
    }
    MainThread::Post([self = shared_from_this(), one = std::move(one)]() mutable { self->Run(one); });
}

void TaskStateBase::Run(std::vector<Continuation>& continuations) {
    // Keeps the state alive through the loop, as a resumed frame or a callback may drop the last
    // other reference.
    const std::shared_ptr<TaskStateBase> self = shared_from_this();
    for (Continuation& c : continuations) {
        if (c.resumer) {
            c.resumer->Resume();
            continue;
        }
        // Caught for each callback, so one that throws does not keep the later waiters from
        // running.
        try {
            c.callback(self);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("A non-standard exception escaped a task continuation.");
        }
    }
}

void TaskStateBase::ThrowIfFailed() const {
    switch (status()) {
        case TaskStatus::Pending:
            throw std::logic_error("The task has not completed yet; await it or check IsCompleted first.");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            std::rethrow_exception(error_);
        case TaskStatus::Succeeded:
            break;
    }
}

}  // namespace engine::detail
