// Rewarded ads as the ad network plays them, for tests: a placement is ready or not; a shown ad answers on a later
// call as the test says (watched, or closed early), or at once when it fails to show.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/IPublisher.h"

namespace vexa::test {

class ScriptedPublisher : public IPublisher {
public:
    enum class Outcome { Watched, ClosedEarly, FailedToShow };

    std::set<std::string> ready;
    Outcome outcome = Outcome::Watched;
    std::vector<std::string> shows;
    std::vector<std::function<void(bool)>> pending;

    bool Initialized() const override { return true; }
    std::string AppVersion() const override { return "1.0"; }
    float InterstitialDelay() const override { return 6.0f; }
    bool IsLocalNotificationEnabled() const override { return false; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        shows.push_back(placement);
        if (outcome == Outcome::FailedToShow) {
            callback(false);
            return;
        }
        pending.push_back(std::move(callback));
    }
    // What the network answers once the ad is over.
    void Finish() {
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& callback : callbacks)
            callback(outcome == Outcome::Watched);
    }
    engine::Result<void> WithdrawConsent() override { return {}; }
    bool IsRewardedAvailable(const std::string& placement) const override { return ready.contains(placement); }
    bool CanShowRewarded(const std::string&) const override { return true; }
    bool IsGdprApplicable() const override { return false; }
};

}  // namespace vexa::test
