// The account-linking handler offered to the game under its service interface.
#pragma once

#include <string>
#include <utility>

#include "backend/cloudsave/AccountLinkingHandler.h"

namespace vexa {

class AccountLinkingService final : public AccountLinkingHandler {
public:
    AccountLinkingService(ILogger& logger, GameServerClient& client, IAuthProvider& provider,
                          ISessionHandler& sessionHandler, std::string machineName = LocalMachineName())
        : AccountLinkingHandler(logger, client, provider, sessionHandler, std::move(machineName)) {}
};

}  // namespace vexa
