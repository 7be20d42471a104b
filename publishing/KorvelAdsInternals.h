// The ad unit and bidding slot ids of the remote document.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct KorvelAdsInternals {
    std::string amazon_app_id;
    std::string amazon_banner_id;
    std::string amazon_banner_tablet_id;
    std::string amazon_interstital_id;
    std::string amazon_rewarded_id;
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    bool banner_enabled = true;

    static void Reflect(engine::TypeBuilder<KorvelAdsInternals>& t);
};

}  // namespace vexa
