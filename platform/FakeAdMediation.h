// An ad-mediation SDK for tests: every call is recorded, and the test plays the SDK's side: it finishes the
// start-up, answers a load as filled or failed, and plays a show as rewarded, failed or closed, in any order.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/IAdMediation.h"

namespace platform {

// The public fields serve both as the record of calls made and as the settings a test changes to
// steer the answers. Requests alone do not start a load or finish the start-up; the test does that
// through the methods of the SDK's side.
class FakeAdMediation : public IAdMediation {
public:
    // One bid request with both of its answers kept, so the test picks which to run and when.
    // Neither runs by itself.
    struct BidRequest {
        std::string slotId;
        int width = 0;
        int height = 0;
        std::function<void(const std::string&)> onSuccess;
        std::function<void(int, const std::string&)> onFailure;
    };

    // Only stores the callback, replacing any earlier one. It is not run here even if
    // initialization has already finished.
    void SetInitializedCallback(std::function<void()> callback) override { initializedCallback = std::move(callback); }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    // Only counts. IsInitialized stays false until FinishInitialization, which lets a test examine
    // the state in between.
    void Initialize() override { ++initializeCalls; }
    void SetVerboseLogging(bool on) override { verboseLogging = on; }
    bool IsInitialized() const override { return initialized; }
    void ShowMediationDebugger() override { ++debuggerShows; }
    std::vector<MediatedNetwork> AvailableNetworks() const override { return networks; }

    void SetRewardedCallbacks(RewardedAdCallbacks c) override { callbacks = std::move(c); }
    // Leaves `ready` as it was and gives no answer; the test follows up with Loaded or LoadFailed.
    void LoadRewarded(const std::string& unit) override { loads.push_back(unit); }
    // One flag stands for all units, whichever is asked about.
    bool IsRewardedReady(const std::string&) const override { return ready; }
    void ShowRewarded(const std::string& unit, const std::string& placement) override;
    void SetRewardedExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;

    void InitializeBidding(const std::string& appId) override { biddingAppIds.push_back(appId); }
    void RequestRewardedBid(const std::string& slotId, int width, int height,
                            std::function<void(const std::string&)> onSuccess,
                            std::function<void(int, const std::string&)> onFailure) override;

    bool IsConsentRegion() const override { return consentRegion; }
    void ShowConsentFlow(std::function<void()> done) override;
    // Each value is kept in order, so a test can see both how often consent was passed on and what
    // came last.
    void SetHasUserConsent(bool consent) override { userConsents.push_back(consent); }

    // The SDK's side.
    void FinishInitialization();
    void Loaded(const AdInfo& ad = {});
    void LoadFailed(const AdError& error = {});
    void DisplayFailed(const AdError& error = {}, const AdInfo& ad = {});
    void Rewarded(const AdInfo& ad = {});
    void Hidden(const AdInfo& ad = {});
    // Has no default argument, unlike its neighbours, so the test must state the ad whose revenue
    // is reported.
    void RevenuePaid(const AdInfo& ad);
    void Clicked(const AdInfo& ad = {});

    std::function<void()> initializedCallback;
    RewardedAdCallbacks callbacks;
    std::string sdkKey;
    int initializeCalls = 0;
    // Starts true, so switching logging off is visible as a change, whereas a call with true
    // leaves no trace.
    bool verboseLogging = true;
    bool initialized = false;
    int debuggerShows = 0;
    std::vector<MediatedNetwork> networks;
    bool ready = false;
    std::vector<std::string> loads;
    // (unit, placement) of every show.
    std::vector<std::pair<std::string, std::string>> shows;
    std::map<std::string, std::string> extraParameters;
    std::vector<std::string> biddingAppIds;
    std::vector<BidRequest> bids;
    bool consentRegion = false;
    int consentFlows = 0;
    std::vector<bool> userConsents;
    // Passed as the unit in the rewarded callbacks. If the code under test compares units, set
    // this to the one it loads.
    std::string unit = "rewarded-unit";
};

}  // namespace platform
