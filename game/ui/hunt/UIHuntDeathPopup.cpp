/*
 * Offers a choice after a death: watch an ad to revive, or give up. Showing the pop-up prepares
 * the ad fetcher, and the two handlers report the choice to the hunt manager, which is looked up
 * at the moment it is needed. Reviving is asynchronous and finishes in the ad's callback, while
 * giving up takes effect at once.
 */
#include "game/ui/hunt/UIHuntDeathPopup.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/ui/topup/AdFetcher.h"

namespace vexa {

namespace {
HuntManager* Hunts() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->HuntManager() : nullptr;
}
}  // namespace

void UIHuntDeathPopup::Show(bool animate) {
    Popup::Show(animate);
    if (AdFetcher* fetcher = _adFetcher.Get()) fetcher->Init(AdId);
}

engine::Sequence UIHuntDeathPopup::CreateShowAnimation() {
    engine::Sequence s = Popup::CreateShowAnimation();
    constexpr float kButtonDuration = 0.25f;
    const std::pair<engine::Transform*, float> buttons[] = {{_reviveButton.Get(), 0.1f}, {_loseButton.Get(), 0.2f}};
    for (const auto& [button, at] : buttons) {
        if (button == nullptr) continue;
        engine::Tweens::Kill(button);
        button->SetLocalScale(engine::Vector3(0.0f));
        // Insert places the tweens at fixed times in the base sequence instead of at its end. The
        // revive button grows from 0.1 to 0.35 s and the lose button from 0.2 to 0.45 s, so the
        // two overlap.
        s.Insert(at, engine::TransformTweens::Scale(*button, 1.0f, kButtonDuration).SetEase(engine::Ease::OutBack));
    }
    return s;
}

void UIHuntDeathPopup::OnRevive() {
    AdFetcher* fetcher = _adFetcher.Get();
    if (fetcher == nullptr || !fetcher->IsAdFetched()) {
        // With no ad ready the tap is passed to the fetcher and the pop-up stays open.
        if (fetcher != nullptr) fetcher->OnTryToInvokeButton();
        return;
    }
    // The ad ends later, when the pop-up may be gone, so the callback holds a Ref and checks it.
    // The revive itself does not depend on the pop-up still existing.
    const engine::Ref<UIHuntDeathPopup> self(this);
    fetcher->WatchAd([self](bool success) {
        // An ad that did not succeed changes nothing: the pop-up stays open and both choices
        // remain.
        if (!success) return;
        if (HuntManager* hunts = Hunts()) hunts->OnRevive();
        if (UIHuntDeathPopup* popup = self.Get()) popup->Hide(false);
    });
}

void UIHuntDeathPopup::OnLose() {
    if (HuntManager* hunts = Hunts()) hunts->OnLeaveHunt();
    Hide(false);
}

void UIHuntDeathPopup::Reflect(engine::TypeBuilder<UIHuntDeathPopup>& t) {
    t.Base<Popup>()
        .Field("_adFetcher", &UIHuntDeathPopup::_adFetcher)
        .Field("_reviveButton", &UIHuntDeathPopup::_reviveButton)
        .Field("_loseButton", &UIHuntDeathPopup::_loseButton);
    t.Method("OnRevive", &UIHuntDeathPopup::OnRevive).Method("OnLose", &UIHuntDeathPopup::OnLose);
}

namespace {
const engine::TypeRegistrar<UIHuntDeathPopup> registrar("UIHuntDeathPopup");
}

}  // namespace vexa
