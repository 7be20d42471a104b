// Ad mediation on a desktop, which has no ad network: the SDK starts at once, every load fills with a simulated ad
// that grants its reward and closes when shown, and there is no bidding and no consent region. Every notice comes
// on the next frame, as a phone's SDK answers later than the call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/IAdMediation.h"

namespace platform {

class DesktopAdMediation : public IAdMediation {
public:
    static constexpr const char* NetworkName = "desktop";

    DesktopAdMediation();

    void SetInitializedCallback(std::function<void()> callback) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void SetVerboseLogging(bool on) override;
    bool IsInitialized() const override;
    void ShowMediationDebugger() override;
    std::vector<MediatedNetwork> AvailableNetworks() const override;

    void SetRewardedCallbacks(RewardedAdCallbacks callbacks) override;
    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit, const std::string& placement) override;
    void SetRewardedExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;

    void InitializeBidding(const std::string& appId) override;
    void RequestRewardedBid(const std::string& slotId, int width, int height,
                            std::function<void(const std::string& response)> onSuccess,
                            std::function<void(int code, const std::string& message)> onFailure) override;

    bool IsConsentRegion() const override;
    void ShowConsentFlow(std::function<void()> done) override;
    void SetHasUserConsent(bool consent) override;

private:
    struct State {
        std::function<void()> initializedCallback;
        RewardedAdCallbacks callbacks;
        bool initialized = false;
        bool ready = false;
    };
    // Shared with the posted notices, so one that arrives after the stand-in is gone finds nothing to call.
    std::shared_ptr<State> state_;
    AdInfo Ad(const std::string& unit, const std::string& placement) const;
    void Post(std::function<void(State&)> notice);
};

}  // namespace platform
