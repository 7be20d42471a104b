// The four ad timings a country or campaign tier may carry, each without a value when the tier leaves that timing
// alone.
#pragma once

#include <optional>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/IAdsTimeSettings.h"

namespace vexa {

struct AdsTimeTier : IAdsTimeSettings {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;

    std::optional<int> GetAfterFirstStart() const override { return after_first_start; }
    void SetAfterFirstStart(std::optional<int> value) override { after_first_start = value; }
    std::optional<int> GetAfterStart() const override { return after_start; }
    void SetAfterStart(std::optional<int> value) override { after_start = value; }
    std::optional<int> GetAfterRewarded() const override { return after_rewarded; }
    void SetAfterRewarded(std::optional<int> value) override { after_rewarded = value; }
    std::optional<int> GetBetweenInterstitial() const override { return between_interstitial; }
    void SetBetweenInterstitial(std::optional<int> value) override { between_interstitial = value; }

    static void Reflect(engine::TypeBuilder<AdsTimeTier>& t);
};

}  // namespace vexa
