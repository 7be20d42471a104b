// Names of the server module's calls that keep the player's account metadata.
#pragma once

namespace vexa {

struct UserConstants {
    static constexpr const char* GAMEKIT_KEY = "gamekit_client";
    static constexpr const char* UPDATE_METADATA = "gamekit_client_user_update_metadata_rpc";
};

}  // namespace vexa
