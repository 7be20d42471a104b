// A publisher for tests: initialisation is switched by hand, rewarded ads answer as told.
#pragma once

#include <string>

#include "framework/core/IPublisher.h"

namespace vexa::test {

// The public fields are the switches: a test may change them at any time, and the overrides read
// them on each call. The other answers are fixed.
class FakePublisher : public IPublisher {
public:
    bool initialized = false;
    std::string version = "9.9.9";
    bool rewardGranted = true;
    int appVersionReads = 0;
    bool localNotificationsEnabled = false;

    bool Initialized() const override { return initialized; }
    std::string AppVersion() const override {
        // The interface makes this method const, so the count of reads goes through a cast; an
        // instance must therefore not be declared const.
        ++const_cast<FakePublisher*>(this)->appVersionReads;
        return version;
    }
    float InterstitialDelay() const override { return 6.0f; }
    bool IsLocalNotificationEnabled() const override { return localNotificationsEnabled; }
    void ShowRewarded(const std::string&, std::function<void(bool)> callback) override {
        // Answers before ShowRewarded returns, so callers see the result within the same call. An
        // empty callback is skipped because calling it would throw.
        if (callback) callback(rewardGranted);
    }
    engine::Result<void> WithdrawConsent() override { return {}; }
    bool IsRewardedAvailable(const std::string&) const override { return true; }
    bool CanShowRewarded(const std::string&) const override { return true; }
    bool IsGdprApplicable() const override { return false; }
};

}  // namespace vexa::test
