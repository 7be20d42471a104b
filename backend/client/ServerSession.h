// A game-server session: the auth and refresh tokens and what the auth token's payload says (user, variables, expiry).
// Expiry is tested against a wall clock the caller passes, so tests can set the time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backend/core/Response.h"

namespace engine {
class IWallClock;
}

namespace vexa {

class ServerSession {
public:
    // Rebuilt from stored tokens without asking the server: none when the auth token is empty, a failure when
    // either token cannot be read.
    static Response<std::shared_ptr<const ServerSession>> FromTokens(const std::string& authToken,
                                                                     const std::string& refreshToken);

    const std::string& AuthToken() const { return authToken_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Username() const { return username_; }
    const std::map<std::string, std::string>& Vars() const { return vars_; }
    std::int64_t ExpireTime() const { return expireTime_; }
    std::int64_t RefreshExpireTime() const { return refreshExpireTime_; }
    // Whether the new session's account was made by this authentication.
    bool Created() const { return created_; }

    bool IsExpired(const engine::IWallClock& clock) const;
    bool IsRefreshExpired(const engine::IWallClock& clock) const;

private:
    friend class GameServerClient;

    std::string authToken_;
    std::string refreshToken_;
    std::string userId_;
    std::string username_;
    std::map<std::string, std::string> vars_;
    std::int64_t expireTime_ = 0;
    std::int64_t refreshExpireTime_ = 0;
    bool created_ = false;
};

using ServerSessionPtr = std::shared_ptr<const ServerSession>;

}  // namespace vexa
