#include "backend/rpc/RpcExecutor.h"

namespace vexa {

BackendErrorPtr RpcExecutor::GetRetryException(const BackendError& attempt, const BackendError& retry) {
    const std::string message =
        "[Retry task exception] \n " + retry.ToString() + " \n[Task exception] \n " + attempt.ToString();
    logger_.Error(message);
    return BackendError::General(message);
}

engine::Task<Response<>> RpcExecutor::RunRetry() {
    return Attempt<void>(retryTask_);
}

}  // namespace vexa
