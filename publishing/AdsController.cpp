/*
 * Wraps each rewarded ad request between two events and passes the result to the caller. The
 * publisher receives one combined callback, so AfterRewarded waits for its answer.
 */
#include "publishing/AdsController.h"

#include "engine/core/ProcessState.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IPublisher.h"

namespace vexa {
namespace {
const engine::ProcessReset reset{[] { AdsController::ResetForTests(); }};
}  // namespace

engine::Event<> AdsController::BeforeRewarded;
engine::Event<> AdsController::AfterRewarded;

void AdsController::ShowRewarded(const std::string& id, std::function<void(bool)> onWatched) {
    BeforeRewarded.Raise();
    // The callback is moved in because the answer may come after ShowRewarded has returned; the
    // caller hears the result before the listeners of AfterRewarded.
    auto finish = [onWatched = std::move(onWatched)](bool result) {
        if (onWatched) onWatched(result);
        AfterRewarded.Raise();
    };
    IPublisher* publisher = CoreServices::Publisher();
    // Without a publisher there is no ad, which the caller hears like any other.
    if (publisher == nullptr) {
        finish(false);
        return;
    }
    publisher->ShowRewarded(id, std::move(finish));
}

void AdsController::TryToShowInterstitial(const std::string&, bool) {}

void AdsController::ResetForTests() {
    BeforeRewarded.Clear();
    AfterRewarded.Clear();
}

}  // namespace vexa
