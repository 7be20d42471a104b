// Ad timings for players whose attribution campaign contains one of the keywords; a timing without a value
// leaves the one in force alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/IAdsTimeSettings.h"

namespace vexa {

struct CampaignTier : IAdsTimeSettings {
    std::string id;
    std::vector<std::string> campaigns;
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;
    bool disable_interstitial = false;
    bool disable_banner = false;

    std::optional<int> GetAfterFirstStart() const override { return after_first_start; }
    void SetAfterFirstStart(std::optional<int> value) override { after_first_start = value; }
    std::optional<int> GetAfterStart() const override { return after_start; }
    void SetAfterStart(std::optional<int> value) override { after_start = value; }
    std::optional<int> GetAfterRewarded() const override { return after_rewarded; }
    void SetAfterRewarded(std::optional<int> value) override { after_rewarded = value; }
    std::optional<int> GetBetweenInterstitial() const override { return between_interstitial; }
    void SetBetweenInterstitial(std::optional<int> value) override { between_interstitial = value; }

    static void Reflect(engine::TypeBuilder<CampaignTier>& t);
};

}  // namespace vexa
