// The game's sign-in with the player's game-services account.
#pragma once

#include <functional>

#include "backend/cloudsave/AccountLinkResult.h"
#include "engine/core/Task.h"

namespace vexa {

class INakamaLinkingService {
public:
    virtual ~INakamaLinkingService() = default;
    // Reports the outcome once through `onResult` (replacing the callback of an earlier call); the task can end
    // before that, while the player is asked whether to switch accounts.
    virtual engine::Task<> LinkAccountAsync(std::function<void(AccountLinkResult)> onResult) = 0;
};

}  // namespace vexa
