// What the social network's install referrer says of a campaign install; read from text the attribution SDK hands
// over, so every field is optional.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct FbInstallReferrerData {
    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;

    static void Reflect(engine::TypeBuilder<FbInstallReferrerData>& t);
};

}  // namespace vexa
