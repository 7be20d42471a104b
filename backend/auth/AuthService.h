// The authentication handler offered to the game under its service interface.
#pragma once

#include <string>
#include <utility>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/IAuthService.h"

namespace vexa {

class AuthService final : public AuthHandler, public IAuthService {
public:
    AuthService(std::string appVersion, GameServerClient& client, ILogger& logger, IAuthProvider& provider)
        : AuthHandler(std::move(appVersion), client, logger, provider) {}
};

}  // namespace vexa
