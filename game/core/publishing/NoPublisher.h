// A publisher for running without the publishing layer: always initialised, every rewarded ad granted at once.
#pragma once

#include "framework/core/IPublisher.h"

namespace vexa {

class NoPublisher : public IPublisher {
public:
    bool Initialized() const override { return true; }
    std::string AppVersion() const override;
    float InterstitialDelay() const override { return 0.0f; }
    bool IsLocalNotificationEnabled() const override { return false; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override;
    engine::Result<void> WithdrawConsent() override;
    bool IsRewardedAvailable(const std::string&) const override { return true; }
    bool CanShowRewarded(const std::string&) const override { return true; }
    bool IsGdprApplicable() const override { return true; }
    std::int64_t GetServerTimeStamp() const { return 0; }
};

}  // namespace vexa
