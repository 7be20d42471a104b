// The game's publisher over the publishing SDK: readiness and version from the SDK, rewarded ads and the consent
// dialog through its facade. It keeps no state. No interstitial or banner is ever shown.
#pragma once

#include <functional>
#include <string>

#include "framework/core/IPublisher.h"

namespace vexa {

class KorvelPublisher : public IPublisher {
public:
    bool Initialized() const override;
    std::string AppVersion() const override;
    float InterstitialDelay() const override;
    bool IsLocalNotificationEnabled() const override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override;
    // Opens the consent dialog, where a given consent can be taken back.
    engine::Result<void> WithdrawConsent() override;
    bool IsRewardedAvailable(const std::string& placement) const override;
    bool CanShowRewarded(const std::string& id) const override;
    bool IsGdprApplicable() const override;

    bool ShowInterstitial(const std::string& placement) const;
    // Runs the callback at once, when there is one, and answers false.
    bool ShowInterstitial(const std::string& placement, const std::function<void()>& onInterstitialCallback) const;
    bool IsInterstitialAvailable(const std::string& placement) const;
    bool CanShowInterstitial(const std::string& id) const;
    void ToggleBanner(bool value) const;
};

}  // namespace vexa
