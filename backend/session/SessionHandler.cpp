#include "backend/session/SessionHandler.h"

#include <utility>

#include "backend/auth/AuthConstants.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Async.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

SessionHandler::SessionHandler(engine::CancellationTokenSource tokenSource, IAuthHandler& authHandler,
                               GameServerClient& client, ILogger& logger)
    : tokenSource_(std::move(tokenSource)), authHandler_(authHandler), client_(client), logger_(logger) {}

SessionHandler::~SessionHandler() {
    // A retry chain must not wake up on a handler that is gone.
    Dispose();
}

void SessionHandler::Dispose() {
    if (!tokenSource_.IsCancellationRequested()) tokenSource_.Cancel();
}

std::string SessionHandler::DeviceId() {
    std::string id = engine::Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID);
    if (id.empty()) {
        id = engine::SystemInfo::deviceUniqueIdentifier();
        engine::Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, id);
    }
    return id;
}

engine::Task<Response<>> SessionHandler::Logout() {
    Response<> result = co_await authHandler_.LogoutAsync(session_);
    if (!result.Failed()) session_.reset();
    co_return result;
}

engine::Task<Response<>> SessionHandler::RefreshAccount() {
    Response<ServerAccount> read = session_ == nullptr
                                       ? Response<ServerAccount>(BackendError::General("There is no session."))
                                       : co_await client_.GetAccount(session_, tokenSource_.Token());
    if (read.Failed()) {
        logger_.Error("[SessionHandler] Failed retrieve account: " + read.Exception()->ToString());
        co_return Response<>(read.Exception());
    }
    account_ = read.Payload();
    co_return Response<>();
}

engine::Task<Response<>> SessionHandler::RestoreSession() {
    const Response<ServerSessionPtr> restored = co_await authHandler_.Restore(DeviceId());
    if (restored.Failed()) co_return Response<>(restored.Exception());
    session_ = restored.Payload();
    const Response<> account = co_await RefreshAccount();
    if (account.Failed()) {
        session_.reset();
        co_return account;
    }
    onSessionChange_.Raise();
    co_return Response<>();
}

engine::Task<> SessionHandler::AttemptRestoreSession() {
    // The token is taken once: the chain ends when this source is cancelled, even if the handler is gone by then.
    const engine::CancellationToken token = tokenSource_.Token();
    while (true) {
        const Response<> result = co_await RestoreSession();
        if (!initialized_) {
            initialized_ = true;
            onInitialized_.Raise();
        }
        if (!result.Failed()) co_return;
        const engine::Task<> wait = engine::Delay(kRetryCooldownSeconds, token);
        try {
            co_await wait;
        } catch (const engine::OperationCanceledError&) {
            logger_.Error("[SessionHandler] Restore session operation canceled.");
            co_return;
        }
    }
}

}  // namespace vexa
