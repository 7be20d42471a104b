// Runs a server call and, when it fails, runs the retry task (a session restore) once and, if that worked, the call
// once more. Failures come back as results, never throws.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "backend/core/ILogger.h"
#include "backend/core/Response.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceledError.h"
#include "engine/core/Task.h"
#include "engine/core/TaskCompletionSource.h"

namespace vexa {

class RpcExecutor {
public:
    using RetryTask = std::function<engine::Task<Response<>>()>;
    template <class T>
    using Call = std::function<engine::Task<Response<T>>()>;

    // The logger must outlive the executor.
    RpcExecutor(RetryTask retryTask, ILogger& logger) : retryTask_(std::move(retryTask)), logger_(logger) {}

    // One attempt; a failure is logged with its full text. A cancelled call is no failure to retry: the task
    // ends cancelled.
    template <class T>
    engine::Task<Response<T>> Send(Call<T> call) {
        Response<T> result = co_await Attempt(std::move(call));
        if (result.Failed() && result.Exception()->Kind() == BackendErrorKind::Canceled) {
            throw engine::OperationCanceledError(result.Exception()->Message());
        }
        if (result.Failed()) logger_.Error(result.Exception()->ToString());
        co_return result;
    }

    // At most two attempts and one retry task.
    template <class T>
    engine::Task<Response<T>> Execute(Call<T> call) {
        Response<T> first = co_await Send(call);
        if (!first.Failed()) co_return first;
        const Response<> retry = co_await RunRetry();
        if (retry.Failed()) co_return Response<T>(GetRetryException(*first.Exception(), *retry.Exception()));
        co_return co_await Send(call);
    }

    // "[Retry task exception] \n {retry} \n[Task exception] \n {attempt}", logged and returned as a new error.
    BackendErrorPtr GetRetryException(const BackendError& attempt, const BackendError& retry);

private:
    // A call that throws or faults counts as a failed attempt; a cancelled one stays cancelled.
    template <class T>
    static engine::Task<Response<T>> Attempt(const Call<T>& call) {
        engine::Task<Response<T>> task;
        try {
            task = call();
        } catch (const std::exception& e) {
            return engine::FromResult(Response<T>(BackendError::General(e.what())));
        }
        engine::TaskCompletionSource<Response<T>> done;
        task.ContinueWith([done](const engine::Task<Response<T>>& t) mutable {
            if (t.IsCanceled()) {
                done.TrySetCanceled();
            } else if (t.IsFaulted()) {
                done.TrySetResult(Response<T>(BackendError::General(engine::DescribeException(t.Exception()))));
            } else {
                done.TrySetResult(t.Get());
            }
        });
        return done.Task();
    }
    engine::Task<Response<>> RunRetry();

    RetryTask retryTask_;
    ILogger& logger_;
};

}  // namespace vexa
