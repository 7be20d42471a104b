/*
 * Reads the account's metadata, merges a request into it and sends the whole through the RPC
 * handler. UpdateSessionVariables starts such an update with the current session's variables and
 * keeps its task in a member.
 */
#include "backend/user/UserHandler.h"

#include <utility>

#include "backend/user/UserConstants.h"

namespace vexa {

UserHandler::UserHandler(ILogger& logger, RpcHandler& rpcHandler, ISessionHandler& sessionHandler)
    : logger_(logger), rpcHandler_(rpcHandler), sessionHandler_(sessionHandler) {}

void UserHandler::LogError(const char* operation, const std::string& error) {
    logger_.Error(std::string("[UserHandler] ") + operation + " error : " + error);
}

UserMetadata UserHandler::GetMetadata() {
    const auto& account = sessionHandler_.Account();
    if (!account) return {};
    engine::Result<UserMetadata> metadata = UserMetadata::FromJson(account->user.metadata);
    if (!metadata) {
        LogError("GetMetadata", metadata.error().message);
        return {};
    }
    return std::move(*metadata);
}

engine::Task<> UserHandler::UpdateMetadata(UserMetadata request) {
    const UserMetadata current = GetMetadata();
    UserMetadata payload;
    // The request wins, then the stored flag, then false: no flag in the request and a stored true
    // sends true.
    payload.Override = request.Override.value_or(current.Override.value_or(false));
    // Stored variables are the default, so an empty map in the request does not erase them: stored
    // {"a": "1"} with a request of {} sends {"a": "1"}.
    payload.LastSession = current.LastSession.value_or(std::map<std::string, std::string>{});
    if (request.LastSession && !request.LastSession->empty()) payload.LastSession = std::move(request.LastSession);
    // The RPC handler logs a refused call itself.
    (void)co_await rpcHandler_.SendRequest(UserConstants::UPDATE_METADATA, payload.ToJson());
}

void UserHandler::UpdateSessionVariables() {
    lastSessionUpdate_ = SendSessionVariables();
}

engine::Task<> UserHandler::SendSessionVariables() {
    // A copy of the pointer, so a session change during the update does not replace it here.
    const ServerSessionPtr session = sessionHandler_.Session();
    if (session == nullptr) {
        LogError("UpdateSessionVariables", "There is no session.");
        co_return;
    }
    UserMetadata request;
    request.LastSession = session->Vars();
    co_await UpdateMetadata(std::move(request));
}

}  // namespace vexa
