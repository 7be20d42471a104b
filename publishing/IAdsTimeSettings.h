// The four ad timings a tier may carry, each without a value when the tier leaves that timing alone; the tier
// override reads and writes them through this.
#pragma once

#include <optional>

namespace vexa {

class IAdsTimeSettings {
public:
    virtual ~IAdsTimeSettings() = default;
    virtual std::optional<int> GetAfterFirstStart() const = 0;
    virtual void SetAfterFirstStart(std::optional<int> value) = 0;
    virtual std::optional<int> GetAfterStart() const = 0;
    virtual void SetAfterStart(std::optional<int> value) = 0;
    virtual std::optional<int> GetAfterRewarded() const = 0;
    virtual void SetAfterRewarded(std::optional<int> value) = 0;
    virtual std::optional<int> GetBetweenInterstitial() const = 0;
    virtual void SetBetweenInterstitial(std::optional<int> value) = 0;
};

}  // namespace vexa
