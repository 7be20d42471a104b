// Keeps the override flag and the last session's variables in the player's account metadata: read from the account
// the session handler holds, written through the server module's call.
#pragma once

#include "backend/core/ILogger.h"
#include "backend/rpc/RpcHandler.h"
#include "backend/session/ISessionHandler.h"
#include "backend/user/UserMetadata.h"
#include "engine/core/Task.h"

namespace vexa {

class UserHandler {
public:
    // All three must outlive the handler, and so must any update still under way.
    UserHandler(ILogger& logger, RpcHandler& rpcHandler, ISessionHandler& sessionHandler);

    // The account's metadata; empty without an account or when its text does not read (logged).
    UserMetadata GetMetadata();
    // The request's override when it has one and its variables when it has any replace the stored ones; the
    // call's result is not looked at.
    engine::Task<> UpdateMetadata(UserMetadata request);
    // Sends the current session's variables as the last session's, without waiting.
    void UpdateSessionVariables();

private:
    engine::Task<> SendSessionVariables();
    void LogError(const char* operation, const std::string& error);

    ILogger& logger_;
    RpcHandler& rpcHandler_;
    ISessionHandler& sessionHandler_;
    engine::Task<> lastSessionUpdate_;
};

}  // namespace vexa
