// The publishing layer as the game and the framework call it: initialisation state, application data, rewarded ads.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Result.h"

namespace vexa {

class IPublisher {
public:
    virtual ~IPublisher() = default;
    // Whether the publishing layer has finished its initialisation; scene changes wait for it.
    virtual bool Initialized() const = 0;
    virtual std::string AppVersion() const = 0;
    // Seconds the game leaves between interstitials; nothing here shows one.
    virtual float InterstitialDelay() const = 0;
    virtual bool IsLocalNotificationEnabled() const = 0;
    // The callback learns whether the player earned the reward.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) = 0;
    virtual engine::Result<void> WithdrawConsent() = 0;
    virtual bool IsRewardedAvailable(const std::string& placement) const = 0;
    virtual bool CanShowRewarded(const std::string& id) const = 0;
    virtual bool IsGdprApplicable() const = 0;
};

}  // namespace vexa
