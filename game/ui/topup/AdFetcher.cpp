/*
 * Ties a button to one rewarded placement and passes its questions and plays on to the ad
 * services. Init sets the placement id that the later calls use. CheckState refreshes the stored
 * availability, while IsAdFetched asks the publisher afresh and stores nothing.
 */
#include "game/ui/topup/AdFetcher.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/IPublisher.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "publishing/AdsController.h"

namespace vexa {

void AdFetcher::Init(const std::string& id) {
    // The id has to be in place before IsAdFetched, which queries the publisher with it.
    _adId = id;
    _available = IsAdFetched();
    ShowFetchedState();
}

// Having no publisher counts as having no ad.
bool AdFetcher::IsAdFetched() const {
    const IPublisher* publisher = The::Publisher();
    return publisher != nullptr && publisher->IsRewardedAvailable(_adId);
}

bool AdFetcher::CheckState() {
    _available = IsAdFetched();
    ShowFetchedState();
    return _available;
}

void AdFetcher::ShowFetchedState() {
    // The button always looks ready: a press without an ad answers with the floating text.
    if (engine::RectTransform* ready = _fetchedState.Get()) ready->sceneObject().SetActive(true);
    if (engine::RectTransform* waiting = _fetchingState.Get()) waiting->sceneObject().SetActive(false);
}

void AdFetcher::OnTryToInvokeButton() {
    FloatingUITextManager* texts = The::TryFloatingUIText();
    if (texts == nullptr) return;
    const engine::RectTransform* waiting = _fetchingState.Get();
    // The waiting marker serves as the text's starting point even though ShowFetchedState keeps it
    // inactive; without one, the text rises from this component's own position.
    const engine::Vector3 from = waiting != nullptr ? waiting->position() : transform().position();
    texts->Spawn(kNotReadyText, from, kNotReadyRise, kNotReadyDuration);
}

// Does not check for an ad itself; a caller asks IsAdFetched or CheckState first.
void AdFetcher::WatchAd(std::function<void(bool)> onFinished) {
    AdsController::ShowRewarded(_adId, std::move(onFinished));
}

void AdFetcher::Reflect(engine::TypeBuilder<AdFetcher>& t) {
    t.Field("_fetchedState", &AdFetcher::_fetchedState)
        .Field("_fetchingState", &AdFetcher::_fetchingState)
        .Field("_adId", &AdFetcher::_adId);
}

namespace {
const engine::TypeRegistrar<AdFetcher> registrar("AdFetcher");
}

}  // namespace vexa
