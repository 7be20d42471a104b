// Ties the player's server account to a game-services account and tells whether it is tied.
#pragma once

#include "backend/core/Response.h"
#include "engine/core/Task.h"

namespace vexa {

class IAccountLinkingService {
public:
    virtual ~IAccountLinkingService() = default;
    virtual engine::Task<Response<>> LinkAsync() = 0;
    virtual engine::Task<Response<bool>> IsAccountLinked() = 0;
};

}  // namespace vexa
