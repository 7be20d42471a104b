// Free functions for tasks: waits on the frame clock, WhenAll and WhenAny, and a Routine's wait for a task.
// Main thread only.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

// Ends once `seconds` of Time::realtimeSinceStartup have passed, checked at each frame's inbox phase: it ignores
// the time scale, and 0 lasts to the next frame. Ends cancelled at once when `token` is cancelled.
inline Task<> Delay(double seconds, const CancellationToken& token = {}) {
    return TaskScheduler::Delay(seconds, token);
}

// Ends at the next fixed step (after its FixedUpdate); none run while the time scale is 0.
inline Task<> NextFixedStep(const CancellationToken& token = {}) {
    return TaskScheduler::NextFixedStep(token);
}

// Ends when every task has: with their values in order, or with the first fault in list order, or cancelled when
// one was cancelled and none faulted. An empty list ends at once.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(const std::vector<Task<T>>& tasks) {
    using Values = std::conditional_t<std::is_void_v<T>, std::monostate, std::vector<std::optional<T>>>;
    struct Join {
        TaskCompletionSource<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> source;
        std::size_t left = 0;
        Values values;
        std::vector<std::exception_ptr> faults;
        bool canceled = false;
    };
    auto join = std::make_shared<Join>();
    join->left = tasks.size();
    join->faults.resize(tasks.size());
    if constexpr (!std::is_void_v<T>) join->values.resize(tasks.size());
    auto finish = [join] {
        for (auto& fault : join->faults) {
            if (fault) {
                join->source.TrySetException(fault);
                return;
            }
        }
        if (join->canceled) {
            join->source.TrySetCanceled();
        } else if constexpr (std::is_void_v<T>) {
            join->source.TrySetResult();
        } else {
            std::vector<T> out;
            out.reserve(join->values.size());
            for (auto& v : join->values)
                out.push_back(std::move(*v));
            join->source.TrySetResult(std::move(out));
        }
    };
    if (tasks.empty()) finish();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // The callback gets the task it watches, so the join holds none of them.
        tasks[i].ContinueWith([join, finish, i](const Task<T>& t) {
            if (t.IsFaulted()) {
                join->faults[i] = t.Exception();
            } else if (t.IsCanceled()) {
                join->canceled = true;
            } else if constexpr (!std::is_void_v<T>) {
                join->values[i].emplace(t.Get());
            }
            if (--join->left == 0) finish();
        });
    }
    return join->source.Task();
}

// Ends with the index of the first task to complete, whatever its outcome (it never faults for them). An empty
// list gives a faulted task.
template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) {
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task.")));
    }
    TaskCompletionSource<std::size_t> source;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].ContinueWith([source, i](const Task<T>&) mutable { source.TrySetResult(i); });
    }
    return source.Task();
}

template <class T>
auto WhenAll(std::initializer_list<Task<T>> tasks) {
    return WhenAll(std::vector<Task<T>>(tasks));
}
template <class T>
Task<std::size_t> WhenAny(std::initializer_list<Task<T>> tasks) {
    return WhenAny(std::vector<Task<T>>(tasks));
}

// A Routine's wait for a task: it goes on in the first frame (after Update) that finds the task complete.
template <class T>
WaitUntil WaitForTask(Task<T> task) {
    return WaitUntil([task = std::move(task)] { return task.IsCompleted(); });
}

}  // namespace engine
