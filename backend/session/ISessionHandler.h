// The player's current game-server session and its account, as every other backend part reads them.
#pragma once

#include <functional>
#include <optional>

#include "backend/client/ServerAnswers.h"
#include "backend/client/ServerSession.h"
#include "backend/core/Response.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace vexa {

class ISessionHandler {
public:
    virtual ~ISessionHandler() = default;
    virtual engine::Task<Response<>> Logout() = 0;
    virtual engine::Task<Response<>> RefreshAccount() = 0;
    virtual engine::Task<Response<>> RestoreSession() = 0;
    virtual engine::Task<> AttemptRestoreSession() = 0;
    virtual bool Initialized() const = 0;
    virtual const ServerSessionPtr& Session() const = 0;
    virtual const std::optional<ServerAccount>& Account() const = 0;
    // Raised after a successful restore, and once after the first restore attempt.
    virtual engine::Event<>& OnSessionChange() = 0;
    virtual engine::Event<>& OnInitialized() = 0;
};

}  // namespace vexa
