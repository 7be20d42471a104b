// The preference keys the kit keeps its sign-in state under.
#pragma once

namespace vexa {

struct AuthConstants {
    static constexpr const char* PLAYER_PREFS_AUTH_TOKEN = "nakama.authToken";
    static constexpr const char* PLAYER_PREFS_REFRESH_TOKEN = "nakama.refreshToken";
    static constexpr const char* PLAYER_PREFS_DEVICE_ID = "nakama.deviceId";
    static constexpr const char* PLAYER_PREFS_PROVIDER_AUTH = "nakama.providerAuth";
};

}  // namespace vexa
