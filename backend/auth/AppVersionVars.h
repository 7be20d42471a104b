// The session variables a game-server session carries: the engine's device id and the app version split into
// "version" (major.minor.build) and "test_group" (the fourth number).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/client/GameServerClient.h"

namespace vexa {

class AppVersionVars {
public:
    // Two to four dot-separated non-negative decimal numbers; none otherwise. A missing build number counts as 0,
    // so the server never sees a version such as "1.4.-1".
    static std::optional<SessionVars> Build(std::string_view appVersion, const std::string& deviceId);
};

}  // namespace vexa
