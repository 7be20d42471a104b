// Ad timings (seconds) and their tiers in the remote document.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/AdsAdditionalSettings.h"

namespace vexa {

// The initializers are what a freshly built object holds until something overwrites them.
struct KorvelAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    // An empty optional tells tiers that were not given from tiers given with default values.
    std::optional<AdsAdditionalSettings> additional_time_settings;
    bool test_ads = false;
    bool disable_interstitial = false;
    bool disable_banner = false;

    static void Reflect(engine::TypeBuilder<KorvelAdsConfig>& t);
};

}  // namespace vexa
