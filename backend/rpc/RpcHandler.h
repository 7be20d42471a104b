// Calls the game server's functions with JSON payloads through the executor (one retry after a session restore)
// and reads typed answers. Every failure is logged and returned; quitting the application (the token) ends a
// request as cancelled, unlogged.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/client/GameServerClient.h"
#include "backend/core/ILogger.h"
#include "backend/core/TypedJson.h"
#include "backend/rpc/RpcExecutor.h"
#include "backend/session/ISessionHandler.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/OperationCanceledError.h"

namespace vexa {

class RpcHandler {
public:
    // The logger, client and session handler must outlive the handler.
    RpcHandler(ILogger& logger, GameServerClient& client, ISessionHandler& sessionHandler,
               engine::CancellationToken cancellationToken);
    virtual ~RpcHandler() = default;

    engine::Task<Response<>> SendRequest(std::string endpoint, std::optional<nlohmann::json> payload);

    template <class T>
    engine::Task<Response<T>> SendRequest(std::string endpoint, std::optional<nlohmann::json> payload = std::nullopt) {
        const Response<std::string> answer = co_await rpcExecutor_.Execute<std::string>(Call(endpoint, payload));
        ThrowIfCanceled();
        if (answer.Failed()) {
            LogError(endpoint, payload, answer.Exception().get());
            co_return Response<T>(answer.Exception());
        }
        engine::Result<T> read = TypedJson::Read<T>(answer.Payload());
        if (!read) {
            auto error = BackendError::General(read.error().message);
            LogError(endpoint, payload, error.get());
            co_return Response<T>(error);
        }
        co_return Response<T>(std::move(*read));
    }

private:
    RpcExecutor::Call<std::string> Call(const std::string& endpoint, const std::optional<nlohmann::json>& payload);
    void ThrowIfCanceled() const;
    void LogError(const std::string& endpoint, const std::optional<nlohmann::json>& payload, const BackendError* error);

    ILogger& logger_;
    GameServerClient& client_;
    RpcExecutor rpcExecutor_;
    ISessionHandler& sessionHandler_;
    engine::CancellationToken cancellationToken_;
};

}  // namespace vexa
