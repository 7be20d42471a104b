// The configuration service's answer to the version request: flags, the player's country and where the document is.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;

    static void Reflect(engine::TypeBuilder<RemoteConfigResponse>& t);
};

}  // namespace vexa
