// Owns the session: restores it through the authentication handler, reads the account, retries a failed restore
// every 10 seconds until it works or the owner's token source is cancelled, and logs out.
#pragma once

#include <optional>
#include <string>

#include "backend/auth/IAuthHandler.h"
#include "backend/client/GameServerClient.h"
#include "backend/core/ILogger.h"
#include "backend/session/ISessionHandler.h"
#include "engine/core/CancellationTokenSource.h"

namespace vexa {

class SessionHandler : public virtual ISessionHandler {
public:
    static constexpr double kRetryCooldownSeconds = 10.0;

    // The authentication handler, client and logger must outlive the handler. Starts nothing.
    SessionHandler(engine::CancellationTokenSource tokenSource, IAuthHandler& authHandler, GameServerClient& client,
                   ILogger& logger);
    ~SessionHandler() override;

    engine::Task<Response<>> Logout() override;
    engine::Task<Response<>> RefreshAccount() override;
    engine::Task<Response<>> RestoreSession() override;
    engine::Task<> AttemptRestoreSession() override;
    bool Initialized() const override { return initialized_; }
    const ServerSessionPtr& Session() const override { return session_; }
    const std::optional<ServerAccount>& Account() const override { return account_; }
    engine::Event<>& OnSessionChange() override { return onSessionChange_; }
    engine::Event<>& OnInitialized() override { return onInitialized_; }

    // Cancels the token source unless it already is; a pending retry wait then ends with its log line.
    void Dispose();

private:
    // "nakama.deviceId", filled from the engine's device id when empty (not flushed).
    static std::string DeviceId();

    bool initialized_ = false;
    ServerSessionPtr session_;
    std::optional<ServerAccount> account_;
    engine::Event<> onSessionChange_;
    engine::Event<> onInitialized_;
    engine::CancellationTokenSource tokenSource_;
    IAuthHandler& authHandler_;
    GameServerClient& client_;
    ILogger& logger_;
};

}  // namespace vexa
