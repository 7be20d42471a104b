// The session handler offered to the game under its service interface.
#pragma once

#include "backend/auth/IAuthService.h"
#include "backend/session/ISessionService.h"
#include "backend/session/SessionHandler.h"

#include <utility>

namespace vexa {

class SessionService final : public SessionHandler, public ISessionService {
public:
    SessionService(engine::CancellationTokenSource tokenSource, IAuthService& authService, GameServerClient& client,
                   ILogger& logger)
        : SessionHandler(std::move(tokenSource), authService, client, logger) {}
};

}  // namespace vexa
