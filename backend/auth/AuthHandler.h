// Restores the stored session (refreshing it while it lasts), falls back to a device or provider login, logs out,
// and keeps the tokens in the preference store. Never logs a token.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/auth/IAuthHandler.h"
#include "backend/auth/IAuthProvider.h"
#include "backend/client/GameServerClient.h"
#include "backend/core/ILogger.h"

namespace vexa {

class AuthHandler : public virtual IAuthHandler {
public:
    // The client, logger and provider must outlive the handler.
    AuthHandler(std::string appVersion, GameServerClient& client, ILogger& logger, IAuthProvider& provider);

    engine::Task<Response<ServerSessionPtr>> Restore(std::string deviceId) override;
    engine::Task<Response<>> LogoutAsync(ServerSessionPtr session) override;
    engine::Task<Response<ServerSessionPtr>> LoginAsync() override;

    // The stored tokens, unsealed; empty when missing or unreadable.
    static std::string StoredAuthToken();
    static std::string StoredRefreshToken();

private:
    engine::Task<Response<ServerSessionPtr>> AuthenticateDeviceAsync(std::string deviceId);
    engine::Task<Response<ServerSessionPtr>> Login(IAuthProvider& provider, const SessionVars* sessionVariables);
    static void UpdateTokens(const ServerSession& session);
    // Built once; none when the app version does not read as one.
    const SessionVars* GetSessionVariables();
    static bool ProviderAuth();
    static void SetProviderAuth(bool value);

    std::optional<SessionVars> sessionVariables_;
    std::string appVersion_;
    ILogger& logger_;
    GameServerClient& client_;
    IAuthProvider& provider_;
};

}  // namespace vexa
