#include "backend/client/ServerSession.h"

#include "backend/client/ServerAnswers.h"
#include "engine/core/Clock.h"

namespace vexa {

Response<ServerSessionPtr> ServerSession::FromTokens(const std::string& authToken, const std::string& refreshToken) {
    if (authToken.empty()) return Response<ServerSessionPtr>(ServerSessionPtr());
    const auto claims = ServerAnswers::ReadTokenClaims(authToken);
    if (!claims || claims->userId.empty()) {
        return Response<ServerSessionPtr>(BackendError::General("The stored auth token cannot be read."));
    }
    auto session = std::make_shared<ServerSession>();
    session->authToken_ = authToken;
    session->refreshToken_ = refreshToken;
    session->userId_ = claims->userId;
    session->username_ = claims->username;
    session->vars_ = claims->vars;
    session->expireTime_ = claims->expireTime;
    if (!refreshToken.empty()) {
        const auto refreshClaims = ServerAnswers::ReadTokenClaims(refreshToken);
        if (!refreshClaims) {
            return Response<ServerSessionPtr>(BackendError::General("The stored refresh token cannot be read."));
        }
        session->refreshExpireTime_ = refreshClaims->expireTime;
    }
    return Response<ServerSessionPtr>(ServerSessionPtr(std::move(session)));
}

bool ServerSession::IsExpired(const engine::IWallClock& clock) const {
    return clock.UnixSeconds() >= expireTime_;
}

bool ServerSession::IsRefreshExpired(const engine::IWallClock& clock) const {
    return clock.UnixSeconds() >= refreshExpireTime_;
}

}  // namespace vexa
