// The country and campaign tiers of the ad timings.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/CampaignTier.h"
#include "publishing/CountryTier.h"

namespace vexa {

struct AdsAdditionalSettings {
    std::vector<CountryTier> countries;
    std::vector<CampaignTier> campaigns;

    static void Reflect(engine::TypeBuilder<AdsAdditionalSettings>& t);
};

}  // namespace vexa
