/*
 * Shows the countdown of one building action and offers a way to shorten it. Setup stores the
 * action, picks the ad or the gem button from the remote settings and fills the texts; Update then
 * follows the timer each frame and hides the pop-up when it has passed. A watched ad boosts the
 * action directly, while the gem route opens UISkipTimePopup and hands it callbacks over the same
 * action. The action is held through a Ref that is tested before each use.
 */
#include "game/ui/popups/UIBoostActionTimePopup.h"

#include <chrono>
#include <memory>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/PopupSettings.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Utils.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/ui/popups/UISkipTimePopup.h"
#include "game/ui/topup/AdFetcher.h"

namespace vexa {

// The action is assigned first because SetSkipTimeButton ends in RefreshTexts, which reads it.
void UIBoostActionTimePopup::Setup(BuildingAction* action) {
    AssignAction(action);
    SetSkipTimeButton();
}

// One remote switch drives both buttons in opposite directions, so the two ways are not offered
// together. The ad fetcher is initialised only when the ad button is the one shown.
void UIBoostActionTimePopup::SetSkipTimeButton() {
    ++_skipButtonSetups;
    const bool gems = Remote::SkipTimeByGems();
    if (engine::SceneObject* button = _adButton.Get()) button->SetActive(!gems);
    if (engine::SceneObject* button = _skipTimeButton.Get()) button->SetActive(gems);
    if (AdFetcher* fetcher = _adFetcher.Get(); fetcher != nullptr && !gems) fetcher->Init(AdId);
    // Starts at the limit, so the next Update with the ad button active goes past it and refreshes
    // without waiting a second.
    _buttonUpdateTimer = 1.0f;
    RefreshTexts();
}

void UIBoostActionTimePopup::RefreshTexts() {
    const BuildingAction* action = _action.Get();
    if (action == nullptr) return;
    if (engine::Text* text = _timerText.Get()) text->SetText(action->GetProgressString());
    if (engine::Text* text = _boostValueText.Get()) {
        // The comparison is strict: with a boost of 300 s, 301 s left shows the boost's length,
        // while 300 s or less shows "SKIP NOW", as the boost covers all of it.
        const int boost = Remote::BuildingActionTimerAdBoost();
        text->SetText(boost < action->GetTimeRemaining()
                          ? "SKIP " + Utils::TimespanToString(std::chrono::seconds(boost), false, 2, false)
                          : std::string("SKIP NOW"));
    }
}

void UIBoostActionTimePopup::Update() {
    const BuildingAction* action = _action.Get();
    if (action == nullptr) return;
    if (action->HasTimerPassed()) {
        // Emptied before hiding, so a later Update stops at the null check and does not hide the
        // pop-up again.
        _action = engine::Ref<BuildingAction>();
        Hide(false);
        return;
    }
    if (engine::Text* text = _timerText.Get()) text->SetText(action->GetProgressString());
    // The countdown above is written each frame in both modes; the slower refresh below is for the
    // boost label and runs only while the ad button is active.
    const engine::SceneObject* button = _adButton.Get();
    if (button == nullptr || !button->activeSelf()) return;
    _buttonUpdateTimer += engine::Time::deltaTime();
    // The excess over a second is dropped, not carried over: with frames of 0.4 s the sum goes
    // 0.4, 0.8, 1.2, so the refresh comes on every third frame.
    if (_buttonUpdateTimer <= 1.0f) return;
    _buttonUpdateTimer = 0.0f;
    RefreshTexts();
}

void UIBoostActionTimePopup::OnBoostTime() {
    AdFetcher* fetcher = _adFetcher.Get();
    if (fetcher == nullptr || _action.Get() == nullptr) return;
    // When the fetcher is not ready the press is handed to it and ends here; no boost is given on
    // this path.
    if (!fetcher->CheckState()) {
        fetcher->OnTryToInvokeButton();
        return;
    }
    // The ad ends frames later: the boost goes to the action it was offered for, whatever the pop-up shows by then.
    engine::Ref<UIBoostActionTimePopup> self(this);
    engine::Ref<BuildingAction> action = _action;
    // The boost is read from the remote settings when the ad ends. The action and the pop-up are
    // checked separately, so a pop-up that is gone does not cost the player the boost.
    fetcher->WatchAd([self, action](bool watched) {
        if (!watched) return;
        if (BuildingAction* boosted = action.Get()) boosted->BoostActionTimer(Remote::BuildingActionTimerAdBoost());
        if (UIBoostActionTimePopup* popup = self.Get()) popup->RefreshTexts();
    });
}

// Returns null when there is no UI manager, no action or no pop-up to show; otherwise the pop-up
// comes back already bound to the action.
UISkipTimePopup* UIBoostActionTimePopup::OnSkipTime() {
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr || _action.Get() == nullptr) return nullptr;
    auto settings = std::make_shared<PopupSettings>();
    settings->Animate().ShowOnTop();
    UISkipTimePopup* popup = ui->ShowPopup<UISkipTimePopup>(settings);
    if (popup != nullptr) InitSkipPopup(*popup, _action.Get());
    return popup;
}

// Static, so it needs no boost pop-up, only an action. The callbacks share a Ref: once the action
// is gone the time left reads 0, which makes UISkipTimePopup hide itself, and both boosts do
// nothing. The ad boost takes its length from the remote settings, the gem boost from the seconds
// that were paid for.
void UIBoostActionTimePopup::InitSkipPopup(UISkipTimePopup& popup, BuildingAction* action) {
    engine::Ref<BuildingAction> ref(action);
    popup.Init([ref] { return ref.Get() != nullptr ? ref.Get()->GetTimeRemaining() : 0; },
               [ref] { return ref.Get() != nullptr ? ref.Get()->GetProgress() : 0.0f; },
               [ref] {
                   if (BuildingAction* a = ref.Get()) a->BoostActionTimer(Remote::BuildingActionTimerAdBoost());
               },
               [ref](int seconds) {
                   if (BuildingAction* a = ref.Get()) a->BoostActionTimer(seconds);
               });
}

void UIBoostActionTimePopup::Reflect(engine::TypeBuilder<UIBoostActionTimePopup>& t) {
    t.Base<Popup>()
        .Field("_timerText", &UIBoostActionTimePopup::_timerText)
        .Field("_adButton", &UIBoostActionTimePopup::_adButton)
        .Field("_adFetcher", &UIBoostActionTimePopup::_adFetcher)
        .Field("_boostValueText", &UIBoostActionTimePopup::_boostValueText)
        .Field("_skipTimeButton", &UIBoostActionTimePopup::_skipTimeButton)
        .Method("OnBoostTime", &UIBoostActionTimePopup::OnBoostTime)
        .Method("OnSkipTime", &UIBoostActionTimePopup::OnSkipTime)
        .Method("OnCloseClick", &UIBoostActionTimePopup::OnCloseClick);
}

namespace {
const engine::TypeRegistrar<UIBoostActionTimePopup> registrar("UIBoostActionTimePopup");
}

}  // namespace vexa
