// The RPC handler offered to the game under its service interface.
#pragma once

#include "backend/rpc/IRpcService.h"
#include "backend/rpc/RpcHandler.h"

#include <utility>

namespace vexa {

class RpcService final : public RpcHandler, public IRpcService {
public:
    RpcService(ILogger& logger, GameServerClient& client, ISessionHandler& sessionHandler,
               engine::CancellationToken cancellationToken)
        : RpcHandler(logger, client, sessionHandler, std::move(cancellationToken)) {}

    using RpcHandler::SendRequest;
    engine::Task<Response<>> SendRequest(std::string endpoint, std::optional<nlohmann::json> payload) override {
        return RpcHandler::SendRequest(std::move(endpoint), std::move(payload));
    }
    engine::Task<Response<nlohmann::json>> SendJsonRequest(std::string endpoint,
                                                           std::optional<nlohmann::json> payload) override {
        return RpcHandler::SendRequest<nlohmann::json>(std::move(endpoint), std::move(payload));
    }
};

}  // namespace vexa
