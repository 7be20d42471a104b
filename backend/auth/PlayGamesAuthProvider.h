// The game-services sign-in as an authentication provider: a manual sign-in, then a server-side access code that
// the game server takes as a Google credential.
#pragma once

#include <string>

#include "backend/auth/IAuthProvider.h"

namespace vexa {

class PlayGamesAuthProvider final : public IAuthProvider {
public:
    // Each platform wait ends as a failure after this long without an answer.
    static constexpr double kWaitLimitSeconds = 60.0;

    // Debug logging exactly in development builds, then the platform sign-in is activated.
    PlayGamesAuthProvider();

    bool Supported() const override;
    bool Authenticated() const override { return !token_.empty(); }
    engine::Task<Response<>> Authenticate() override;

    // The access code of the last successful sign-in; a later failure keeps it.
    const std::string& Token() const { return token_; }
    const std::string& UserId() const { return userId_; }

private:
    std::string token_;
    std::string userId_;
};

}  // namespace vexa
