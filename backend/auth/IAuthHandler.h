// Gets the player a game-server session and keeps the tokens that let the next start reuse it.
#pragma once

#include <string>

#include "backend/client/ServerSession.h"
#include "backend/core/Response.h"
#include "engine/core/Task.h"

namespace vexa {

class IAuthHandler {
public:
    virtual ~IAuthHandler() = default;
    virtual engine::Task<Response<ServerSessionPtr>> Restore(std::string deviceId) = 0;
    virtual engine::Task<Response<>> LogoutAsync(ServerSessionPtr session) = 0;
    virtual engine::Task<Response<ServerSessionPtr>> LoginAsync() = 0;
};

}  // namespace vexa
