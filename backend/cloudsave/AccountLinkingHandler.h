// Links the session's server account to the provider's game-services identity, then removes the device ids from it
// so the account follows the sign-in; with a stand-in provider it marks the account with the machine's name.
#pragma once

#include <string>

#include "backend/auth/IAuthProvider.h"
#include "backend/client/GameServerClient.h"
#include "backend/cloudsave/IAccountLinkingService.h"
#include "backend/core/ILogger.h"
#include "backend/session/ISessionHandler.h"

namespace vexa {

class AccountLinkingHandler : public IAccountLinkingService {
public:
    // All four must outlive the handler. `machineName` names this computer for the stand-in provider's mark.
    AccountLinkingHandler(ILogger& logger, GameServerClient& client, IAuthProvider& provider,
                          ISessionHandler& sessionHandler, std::string machineName = LocalMachineName());

    engine::Task<Response<>> LinkAsync() override;
    engine::Task<Response<bool>> IsAccountLinked() override;

    // The host name, or "unknown" when the system gives none.
    static std::string LocalMachineName();

private:
    // Removes every device id of the account, one after another; the first failure stops it and is logged.
    engine::Task<> UnlinkDevices();
    std::string EditorMark() const { return "[Editor] " + machineName_; }
    const ServerSessionPtr& Session() const { return sessionHandler_.Session(); }

    ILogger& logger_;
    GameServerClient& client_;
    IAuthProvider& provider_;
    ISessionHandler& sessionHandler_;
    std::string machineName_;
};

}  // namespace vexa
