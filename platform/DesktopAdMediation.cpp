/*
 * Simulates the SDK's conversation with its caller: requests record state or queue a notice, and
 * the notices run later through the main-thread queue. Everything a notice needs lives in the
 * shared State, so none of them refers to the object itself. The usual path is Initialize,
 * LoadRewarded, then ShowRewarded, with a new load needed before the ad counts as ready again.
 */
#include "platform/DesktopAdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace platform {

DesktopAdMediation::DesktopAdMediation() : state_(std::make_shared<State>()) {}

// The queue holds only a weak pointer, so pending notices do not keep the state alive. While one
// runs, the locked pointer does, even if its callback destroys this object.
void DesktopAdMediation::Post(std::function<void(State&)> notice) {
    std::weak_ptr<State> weak = state_;
    engine::MainThread::Post([weak, notice = std::move(notice)] {
        if (std::shared_ptr<State> state = weak.lock()) notice(*state);
    });
}

AdInfo DesktopAdMediation::Ad(const std::string& unit, const std::string& placement) const {
    AdInfo ad;
    ad.adUnitIdentifier = unit;
    ad.format = "REWARDED";
    ad.networkName = NetworkName;
    ad.placement = placement;
    ad.waterfall.name = NetworkName;
    return ad;
}

void DesktopAdMediation::SetInitializedCallback(std::function<void()> callback) {
    state_->initializedCallback = std::move(callback);
}

void DesktopAdMediation::SetSdkKey(const std::string&) {}

void DesktopAdMediation::Initialize() {
    Post([](State& s) {
        // Set before the callback, which may ask IsInitialized. The callback is looked up on
        // delivery, so one registered after Initialize but before then is still called.
        s.initialized = true;
        if (s.initializedCallback) s.initializedCallback();
    });
}

void DesktopAdMediation::SetVerboseLogging(bool) {}

bool DesktopAdMediation::IsInitialized() const {
    return state_->initialized;
}

void DesktopAdMediation::ShowMediationDebugger() {
    engine::Log::Debug("[Ads] the mediation debugger would show here");
}

std::vector<MediatedNetwork> DesktopAdMediation::AvailableNetworks() const {
    return {};
}

void DesktopAdMediation::SetRewardedCallbacks(RewardedAdCallbacks callbacks) {
    state_->callbacks = std::move(callbacks);
}

// The placement is left empty, as it is only given on showing.
void DesktopAdMediation::LoadRewarded(const std::string& unit) {
    Post([unit, ad = Ad(unit, "")](State& s) {
        s.ready = true;
        if (s.callbacks.loaded) s.callbacks.loaded(unit, ad);
    });
}

// One flag serves all units: loading one makes each of them report ready.
bool DesktopAdMediation::IsRewardedReady(const std::string&) const {
    return state_->ready;
}

void DesktopAdMediation::ShowRewarded(const std::string& unit, const std::string& placement) {
    // Cleared at once, not in the notice, so a query straight after showing already answers false.
    state_->ready = false;
    Post([unit, ad = Ad(unit, placement)](State& s) {
        // The reward comes before the closing, so a listener that settles the result on hidden
        // already knows it was earned.
        if (s.callbacks.rewardReceived) s.callbacks.rewardReceived(unit, ad);
        if (s.callbacks.hidden) s.callbacks.hidden(unit, ad);
    });
}

void DesktopAdMediation::SetRewardedExtraParameter(const std::string&, const std::string&, const std::string&) {}

void DesktopAdMediation::InitializeBidding(const std::string&) {}

// The success callback is dropped, since each request ends in failure, with code -1.
void DesktopAdMediation::RequestRewardedBid(const std::string&, int, int, std::function<void(const std::string&)>,
                                            std::function<void(int, const std::string&)> onFailure) {
    Post([onFailure = std::move(onFailure)](State&) {
        if (onFailure) onFailure(-1, "no bidding on a desktop");
    });
}

bool DesktopAdMediation::IsConsentRegion() const {
    return false;
}

void DesktopAdMediation::ShowConsentFlow(std::function<void()> done) {
    Post([done = std::move(done)](State&) {
        if (done) done();
    });
}

void DesktopAdMediation::SetHasUserConsent(bool) {}

}  // namespace platform
