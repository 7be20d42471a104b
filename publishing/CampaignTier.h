// Ad timings for players whose attribution campaign contains one of the keywords; a timing without a value
// leaves the one in force alone.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/AdsTimeTier.h"

namespace vexa {

struct CampaignTier : AdsTimeTier {
    std::string id;
    std::vector<std::string> campaigns;
    bool disable_interstitial = false;
    bool disable_banner = false;

    static void Reflect(engine::TypeBuilder<CampaignTier>& t);
};

}  // namespace vexa
