// The ad-mediation SDK with its header-bidding SDK, as the publishing SDK drives them: start-up, the rewarded unit,
// bids for it and the consent the mediation SDK manages in regions where consent rules apply.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/AdMediationTypes.h"

namespace platform {

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetInitializedCallback(std::function<void()> callback) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::vector<MediatedNetwork> AvailableNetworks() const = 0;

    virtual void SetRewardedCallbacks(RewardedAdCallbacks callbacks) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit, const std::string& placement) = 0;
    virtual void SetRewardedExtraParameter(const std::string& unit, const std::string& key,
                                           const std::string& value) = 0;

    virtual void InitializeBidding(const std::string& appId) = 0;
    // A video bid of the given size for the slot, aimed at the mediation SDK; one of the two answers comes back.
    virtual void RequestRewardedBid(const std::string& slotId, int width, int height,
                                    std::function<void(const std::string& response)> onSuccess,
                                    std::function<void(int code, const std::string& message)> onFailure) = 0;

    virtual bool IsConsentRegion() const = 0;
    // The SDK's own consent flow for a player it already knows.
    virtual void ShowConsentFlow(std::function<void()> done) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
};

}  // namespace platform
