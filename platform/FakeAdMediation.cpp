/*
 * Stores what the code under test asks for, and lets the test play the SDK by calling methods that
 * run the stored callbacks. Those methods skip a callback that is not set. The rewarded ones pass
 * the `unit` field, not the unit last loaded or shown.
 */
#include "platform/FakeAdMediation.h"

namespace platform {

void FakeAdMediation::ShowRewarded(const std::string& u, const std::string& placement) {
    shows.emplace_back(u, placement);
    // The show is recorded whether or not an ad was ready, and the ad counts as used until the
    // next Loaded, even if DisplayFailed follows.
    ready = false;
}

void FakeAdMediation::SetRewardedExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    // The unit is ignored, so the same key set for two units keeps only the last value.
    extraParameters[key] = value;
}

void FakeAdMediation::RequestRewardedBid(const std::string& slotId, int width, int height,
                                         std::function<void(const std::string&)> onSuccess,
                                         std::function<void(int, const std::string&)> onFailure) {
    bids.push_back({slotId, width, height, std::move(onSuccess), std::move(onFailure)});
}

void FakeAdMediation::ShowConsentFlow(std::function<void()> done) {
    ++consentFlows;
    // Runs before ShowConsentFlow returns, so the caller must be ready for the answer by then.
    if (done) done();
}

void FakeAdMediation::FinishInitialization() {
    // Set before the callback, which may ask IsInitialized.
    initialized = true;
    if (initializedCallback) initializedCallback();
}

void FakeAdMediation::Loaded(const AdInfo& ad) {
    // Set before the callback, so a handler that shows the ad at once leaves the flag false
    // afterwards.
    ready = true;
    if (callbacks.loaded) callbacks.loaded(unit, ad);
}

void FakeAdMediation::LoadFailed(const AdError& error) {
    ready = false;
    if (callbacks.loadFailed) callbacks.loadFailed(unit, error);
}

void FakeAdMediation::DisplayFailed(const AdError& error, const AdInfo& ad) {
    if (callbacks.displayFailed) callbacks.displayFailed(unit, error, ad);
}

void FakeAdMediation::Rewarded(const AdInfo& ad) {
    if (callbacks.rewardReceived) callbacks.rewardReceived(unit, ad);
}

void FakeAdMediation::Hidden(const AdInfo& ad) {
    if (callbacks.hidden) callbacks.hidden(unit, ad);
}

void FakeAdMediation::RevenuePaid(const AdInfo& ad) {
    if (callbacks.revenuePaid) callbacks.revenuePaid(unit, ad);
}

void FakeAdMediation::Clicked(const AdInfo& ad) {
    if (callbacks.clicked) callbacks.clicked(unit, ad);
}

}  // namespace platform
