// The SDK's settings of the game in the remote document: social and attribution ids, the level-end tokens,
// the backend connection values.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct KorvelGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;
    std::vector<std::string> adjust_level_end_tokens;
    int firebase_level_end = -1;
    int notification_level_show = 0;
    std::string live_version;
    std::string nimbrel_schema;
    std::string nimbrel_host;
    std::string nimbrel_port;
    std::string nimbrel_key;

    static void Reflect(engine::TypeBuilder<KorvelGameSettings>& t);
};

}  // namespace vexa
