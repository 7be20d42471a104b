#include "backend/rpc/RpcHandler.h"

#include <utility>

namespace vexa {

RpcHandler::RpcHandler(ILogger& logger, GameServerClient& client, ISessionHandler& sessionHandler,
                       engine::CancellationToken cancellationToken)
    : logger_(logger),
      client_(client),
      rpcExecutor_([&sessionHandler] { return sessionHandler.RestoreSession(); }, logger),
      sessionHandler_(sessionHandler),
      cancellationToken_(std::move(cancellationToken)) {}

RpcExecutor::Call<std::string> RpcHandler::Call(const std::string& endpoint,
                                                const std::optional<nlohmann::json>& payload) {
    std::optional<std::string> text;
    if (payload) text = payload->dump();
    // The session is read at each attempt, so the second one uses the restored session.
    return
        [this, endpoint, text] { return client_.Rpc(sessionHandler_.Session(), endpoint, text, cancellationToken_); };
}

void RpcHandler::ThrowIfCanceled() const {
    cancellationToken_.ThrowIfCancellationRequested();
}

void RpcHandler::LogError(const std::string& endpoint, const std::optional<nlohmann::json>& payload,
                          const BackendError* error) {
    std::string line = "RPC Failed (" + endpoint + ")";
    if (payload) line += ", payload:\n" + payload->dump();
    line += "\nException:\n";
    if (error != nullptr) line += error->ToString();
    logger_.Error(line);
}

engine::Task<Response<>> RpcHandler::SendRequest(std::string endpoint, std::optional<nlohmann::json> payload) {
    const Response<std::string> answer = co_await rpcExecutor_.Execute<std::string>(Call(endpoint, payload));
    ThrowIfCanceled();
    if (answer.Failed()) {
        LogError(endpoint, payload, answer.Exception().get());
        co_return Response<>(answer.Exception());
    }
    co_return Response<>();
}

}  // namespace vexa
