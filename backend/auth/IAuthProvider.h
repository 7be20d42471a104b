// Signs the player in with a platform service and holds the credential the game server is then given.
#pragma once

#include "backend/core/Response.h"
#include "engine/core/Task.h"

namespace vexa {

class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;
    virtual bool Supported() const = 0;
    virtual bool Authenticated() const = 0;
    virtual engine::Task<Response<>> Authenticate() = 0;
};

}  // namespace vexa
