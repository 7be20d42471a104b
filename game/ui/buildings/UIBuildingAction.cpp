/*
 * Shows a building action to the player and passes button taps back to it. The action owns the
 * state: its events lead to `RefreshState`, which either switches panels through `SetState` or
 * only updates the current one. Whether the player is using the action is tracked separately in
 * `_inUse` and decides which buttons appear and what is animated. `Init` must run before the
 * widget reacts to currency changes or follows its world position. Claim results and rewarded ads
 * finish later, so their callbacks hold references that they check before use.
 */
#include "game/ui/buildings/UIBuildingAction.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/IPublisher.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/ui/buildings/UIPaymentRequirementCell.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"
#include "publishing/AdsController.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIBuildingAction> registrar("UIBuildingAction");

using State = BuildingAction::State;

// Null when any link of the audio chain is missing, so callers test the result before playing.
Sounds* GameSounds() {
    Audio* audio = Audio::Instance();
    IAudioResources* resources = audio != nullptr ? audio->Resources() : nullptr;
    return resources != nullptr ? resources->Sounds() : nullptr;
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Static, so one subscription hears the requests of every widget.
engine::Event<std::vector<Loot>> UIBuildingAction::TopUpResourcesRequested;

void UIBuildingAction::Init(BuildingAction& owner) {
    // Set before `Setup`, because overrides of it read the action to configure themselves.
    action = owner;
    _initialized = true;
    Setup();
    _stateChanged = owner.StateChanged.Subscribe([this](BuildingAction*) { RefreshState(); });
    _inUseToggled = owner.InUseToggled.Subscribe([this](bool value) { ToggleInUse(value, true, false); });
    // Before the timer is initialised the state is not read; the first `StateChanged` event then
    // brings the widget up to date.
    if (owner.IsTimerInitialized()) RefreshState();
    // Starts hidden without sound or animation. It comes after the refresh because the state
    // decides which object is hidden.
    ToggleInUse(false, false, true);
}

// The central entry for changes. An unchanged state only updates its contents, so repeated events
// do not replay the claim sound or the appear animation.
void UIBuildingAction::RefreshState() {
    const BuildingAction* owner = action.Get();
    if (owner == nullptr) return;
    if (owner->CurrentState() == _state) {
        UpdateCurrentState();
    } else {
        SetState(owner->CurrentState());
    }
}

// Rebuilds the panels even if `state` equals `_state`; `ShowClaimResult` needs that to bring back
// the panels it has hidden.
void UIBuildingAction::SetState(BuildingAction::State state) {
    _state = state;
    SetActive(_stateDefault.Get(), state == State::Default);
    SetActive(_stateProgress.Get(), state == State::Progress);
    SetActive(_stateClaim.Get(), state == State::Claim);
    // The final panel belongs to no action state; only `ShowClaimResult` turns it on, and any
    // state switch ends its display.
    SetActive(_stateFinal.Get(), false);
    SetActive(_content.Get(), true);
    if (state == State::Claim) {
        if (Sounds* sounds = GameSounds(); sounds != nullptr && sounds->UiStateClaim.Get() != nullptr)
            SoundEffect::Play3D(sounds->UiStateClaim.Get(), &transform());
    }
    // When the player is not using the action, the row and content keep their scale until
    // `ToggleInUse` animates them.
    if (_inUse) {
        // A row hidden when the player left in another state would hide this state's buttons too.
        if (engine::SceneObject* row = ButtonHolder(state)) {
            row->SetActive(true);
            row->transform().SetLocalScale(engine::Vector3(1.0f));
        }
        if (engine::SceneObject* content = _content.Get()) Appear(*content, kContentAppearDelay);
    }
    // Comes last, since this virtual call relies on `_state` and on the panels chosen above.
    UpdateCurrentState();
}

void UIBuildingAction::UpdateCurrentState() {
    switch (_state) {
        case State::Inactive:
            // Hides at once and clears `_inUse`. Passing false also avoids a loop, because only a
            // true value makes `ToggleInUse` refresh again.
            ToggleInUse(false, false, true);
            break;
        case State::Default:
            RefreshCells();
            CheckStartButton();
            CheckShortcuts();
            break;
        case State::Progress:
            CheckInstantSkip();
            break;
        case State::Claim:
            // The claim panel is visible to a distant player too, but its button needs the action
            // to be in use.
            SetActive(_claimButton.Get(), _inUse);
            break;
    }
}

// Cells are kept and reused: the list grows to the longest requirement seen and surplus cells are
// hidden. With three cells and a requirement of two lines, the first two are set up again and the
// third is switched off.
void UIBuildingAction::RefreshCells() {
    BuildingAction* owner = action.Get();
    const BuildingActionRequirement* requirement = owner != nullptr ? owner->GetActionRequirements() : nullptr;
    // A missing requirement counts as zero lines, so `requirement` is not dereferenced in the loop
    // below when it is null.
    const std::size_t count = requirement != nullptr ? requirement->loot.size() : 0;
    const engine::Template* cellTemplate = _requirementCellTemplate.Get();
    engine::SceneObject* holder = _cellHolder.Get();
    while (cells.size() < count && cellTemplate != nullptr) {
        engine::SceneObject* made =
            engine::Instantiate(*cellTemplate, holder != nullptr ? &holder->transform() : nullptr);
        UIRequirementCell* cell = made != nullptr ? made->GetComponent<UIRequirementCell>() : nullptr;
        if (cell == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            // The list did not grow, so going on would create and destroy objects forever with the
            // same unsuitable template.
            break;
        }
        if (auto* payment = dynamic_cast<UIPaymentRequirementCell*>(cell)) {
            // The cell keeps the callback, so it holds a checked reference instead of a raw
            // pointer to the widget.
            const engine::Ref<UIBuildingAction> self(*this);
            payment->SetOnPurchasedCallback([self] {
                if (UIBuildingAction* widget = self.Get()) widget->RefreshState();
            });
        }
        cells.emplace_back(*cell);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        UIRequirementCell* cell = cells[i].Get();
        // A cell whose object is gone still occupies its index, so the remaining cells keep
        // matching their requirement lines.
        if (cell == nullptr) continue;
        if (i < count) {
            cell->sceneObject().SetActive(true);
            cell->Setup({owner, requirement->loot[i].type, static_cast<int>(i)});
        } else {
            cell->sceneObject().SetActive(false);
        }
    }
}

bool UIBuildingAction::AnyPaymentInFlight() const {
    for (const auto& ref : cells) {
        const auto* payment = dynamic_cast<const UIPaymentRequirementCell*>(ref.Get());
        // Hidden cells are leftovers of a longer requirement and must not hold back the start
        // button.
        if (payment != nullptr && payment->sceneObject().activeSelf() && payment->InFlight()) return true;
    }
    return false;
}

void UIBuildingAction::CheckStartButton() {
    const BuildingAction* owner = action.Get();
    // The deposit is made at the tap, but the button waits until its icons have landed in the cells.
    SetShown(_startTimerButton.Get(), _inUse && owner != nullptr && owner->IsRequirementMet() && !AnyPaymentInFlight());
}

// Lists each required currency once, in order of first appearance, so lines for A, B and A give A,
// B. The order matters: the ad shortcut offers the first currency that qualifies.
std::vector<CurrencyType> UIBuildingAction::RequirementCurrencies() const {
    std::vector<CurrencyType> order;
    const BuildingAction* owner = action.Get();
    const BuildingActionRequirement* requirement = owner != nullptr ? owner->GetActionRequirements() : nullptr;
    if (requirement == nullptr) return order;
    for (const Loot& loot : requirement->loot) {
        if (std::find(order.begin(), order.end(), loot.type) == order.end()) order.push_back(loot.type);
    }
    return order;
}

// Guards the shortcuts against offering what the player cannot yet get: quest items are refused
// outright, and converted resources need a known source in the world.
bool UIBuildingAction::IsObtainable(CurrencyType type) {
    if (GameUtils::IsQuestItem(type)) return false;
    if (GameUtils::IsConvertedResource(type))
        return CurrencySources::GetClosestCurrencySourceTransform(type) != nullptr;
    return true;
}

// Decides on the two shortcuts independently. One qualifying currency is enough for the gem
// button, while the ad button is tied to one particular currency and its reward.
void UIBuildingAction::CheckShortcuts() {
    const BuildingAction* owner = action.Get();
    if (owner == nullptr) return;
    const std::vector<CurrencyType> order = RequirementCurrencies();

    bool gems = false;
    if (Remote::TopUpResourcesByGems()) {
        for (CurrencyType type : order) {
            // Gems bought with gems would pay for themselves many times over.
            if (type == CurrencyType::Gem) continue;
            if (Remote::GetCurrencyPriceInGems(type) && !owner->HasEnoughResource(type) && IsObtainable(type)) {
                gems = true;
                break;
            }
        }
    }
    SetShown(_getResourcesGemsButton.Get(), gems);

    bool ad = false;
    if (Remote::ShowResourceAdShortcut()) {
        for (CurrencyType type : order) {
            const int reward = Remote::GetCurrencyAdReward(type);
            if (reward <= 0 || owner->HasEnoughResource(type) || !IsObtainable(type)) continue;
            // The offer is stored with the label, so the tap in `OnWatchResourcesAd` grants what
            // the button announced.
            _resourceAdReward = Loot(type, reward);
            _resourceAdPlacement = Remote::GetResourceRewardedId(type);
            GameResources* resources = The::TryResources();
            const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
            _resourceAdIconName = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
            if (engine::Text* label = _resourceAdButtonText.Get())
                label->SetText(TextFormat::Fill(ResourceAdButtonTextFormat, {std::to_string(reward)}));
            ad = true;
            // Stops at the first match; going on would overwrite the offer with a later currency.
            break;
        }
    }
    SetShown(_getResourcesAdButton.Get(), ad);
}

void UIBuildingAction::CheckInstantSkip() {
    const BuildingAction* owner = action.Get();
    SetShown(_instantSkipButton.Get(), _inUse && owner != nullptr && !owner->HasTimerPassed());
}

// Called when the player starts or stops using the action, and by the widget itself to hide.
// `instant` applies only to hiding: showing is animated whatever its value.
void UIBuildingAction::ToggleInUse(bool value, bool playSound, bool instant) {
    // Must precede the refresh, because `SetState` and the button checks read it.
    _inUse = value;
    if (value) {
        // Also picks up changes that were skipped while the widget was not in use, such as
        // currency updates.
        RefreshState();
        // An action that cannot be used has hidden its widget in that refresh; walking in must not open it again.
        if (_state == State::Inactive) return;
        transform().SetAsLastSibling();
    }
    if (playSound) {
        UIManager* ui = The::TryUIManager();
        if (IAudioProvider* audio = ui != nullptr ? ui->AudioProvider() : nullptr) audio->PlayDefaultPopover(value);
    }
    // Determined after the refresh, since that may have changed `_state` and with it the object to
    // animate.
    engine::SceneObject* target = AnimationTarget();
    if (target == nullptr) return;
    if (!instant || value) {
        PlayShowHide(*target, value);
        return;
    }
    // A tween left running would go on changing the scale set below.
    _animTween.Kill();
    target->SetActive(false);
    target->transform().SetLocalScale(engine::Vector3(0.0f));
}

// Only Progress and Claim have a button row of their own; the other states return null.
engine::SceneObject* UIBuildingAction::ButtonHolder(BuildingAction::State state) const {
    if (state == State::Progress) return _buttonHolderProgress.Get();
    if (state == State::Claim) return _buttonHolderClaim.Get();
    return nullptr;
}

// In Progress and Claim only the buttons come and go, so the timer or claim panel stays visible
// when the player leaves. The other states, or a missing row, animate the whole content.
engine::SceneObject* UIBuildingAction::AnimationTarget() const {
    engine::SceneObject* row = ButtonHolder(_state);
    return row != nullptr ? row : _content.Get();
}

void UIBuildingAction::PlayShowHide(engine::SceneObject& target, bool show) {
    // An interrupted animation turns back over the time it had run, so it ends where it started.
    float duration = kAnimDuration;
    const bool reversing = _animTween.IsActive();
    if (reversing) {
        // Read before the kill. A show interrupted after 0.1 s is undone in 0.1 s, and the cap
        // keeps the time within one full animation.
        duration = std::min(_animTween.Elapsed(), kAnimDuration);
        _animTween.Kill();
    }
    if (show) {
        target.SetActive(true);
    } else if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Input stops as soon as hiding begins, but returns only when showing has completed, so a
        // half-scaled widget takes no taps.
        group->SetInteractable(false);
    }
    engine::Tween tween = engine::TransformTweens::Scale(target.transform(), show ? 1.0f : 0.0f, duration);
    tween.SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
    // A reversed animation goes on from the current scale; setting a start value would make it
    // jump.
    if (!reversing) tween.From(show ? 0.0f : 1.0f);
    // The completion runs later, when either object may be gone, so it holds references that are
    // checked then.
    const engine::Ref<engine::SceneObject> targetRef(target);
    const engine::Ref<engine::CanvasGroup> groupRef = _canvasGroup;
    tween.OnComplete([targetRef, groupRef, show] {
        if (show) {
            if (engine::CanvasGroup* group = groupRef.Get()) group->SetInteractable(true);
        } else if (engine::SceneObject* hidden = targetRef.Get()) {
            hidden->SetActive(false);
        }
    });
    _animTween = tween;
}

// Ends any tween on the same transform first, so two of them do not compete for its scale, then
// grows the object from zero.
void UIBuildingAction::Appear(engine::SceneObject& target, float delay) {
    engine::Transform& node = target.transform();
    engine::Tweens::Kill(&node);
    node.SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::Scale(node, 1.0f, kAnimDuration).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

void UIBuildingAction::SetShown(engine::SceneObject* target, bool shown) {
    if (target == nullptr) return;
    // Read before `SetActive`. Refreshes come often, and only a change from hidden to shown may
    // play the animation, or a visible button would keep shrinking and growing.
    const bool wasShown = target->activeSelf();
    target->SetActive(shown);
    if (shown && !wasShown) Appear(*target);
}

// Only forwards the tap; the panels change when the owner reports a new state through the
// subscription made in `Init`.
void UIBuildingAction::OnStartTimer() {
    if (BuildingAction* owner = action.Get()) owner->StartAction();
}

void UIBuildingAction::OnInstantSkip() {
    if (BuildingAction* owner = action.Get()) owner->FinishTimerNow();
}

void UIBuildingAction::OnClaim() {
    BuildingAction* owner = action.Get();
    // A second tap while the result shows must not show it again.
    if (owner == nullptr || owner->CurrentState() != State::Claim) return;
    // Completing comes first: it may change the state and thus switch panels, which the result
    // must then cover, and overrides of `ShowClaimResult` read the values after the claim.
    owner->Complete();
    ShowClaimResult();
}

void UIBuildingAction::ShowClaimResult() {
    SetActive(_stateDefault.Get(), false);
    SetActive(_stateProgress.Get(), false);
    SetActive(_stateClaim.Get(), false);
    SetActive(_stateFinal.Get(), true);
    SetActive(_content.Get(), true);
    // Stops an earlier result sequence, whose completion would otherwise switch the panels in the
    // middle of this one.
    _claimDelayTween.Kill();
    engine::SceneObject* result = _stateFinal.Get();
    if (result == nullptr) {
        // Without a final panel there is nothing to wait for, so the owner's present state is
        // shown at once.
        if (const BuildingAction* owner = action.Get()) SetState(owner->CurrentState());
        return;
    }
    engine::Transform& node = result->transform();
    const engine::Ref<UIBuildingAction> self(*this);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Grows the result, holds it for `kClaimResultHold`, shrinks it and then returns to the
    // owner's state.
    sequence.Append(engine::TransformTweens::Scale(node, 1.0f, kAnimDuration).From(0.0f).SetEase(engine::Ease::OutBack))
        .AppendInterval(kClaimResultHold)
        .Append(engine::TransformTweens::Scale(node, 0.0f, kAnimDuration).SetEase(engine::Ease::InBack))
        .SetTarget(this)
        .OnComplete([self] {
            UIBuildingAction* widget = self.Get();
            const BuildingAction* owner = widget != nullptr ? widget->action.Get() : nullptr;
            // Uses `SetState`, not `RefreshState`: if the state is the same as before, a mere
            // update would leave the panels hidden. The state is read now, because it may have
            // changed during the hold.
            if (owner != nullptr) widget->SetState(owner->CurrentState());
        });
    _claimDelayTween = sequence;
}

void UIBuildingAction::OnOpenTopUPPopup() {
    const BuildingAction* owner = action.Get();
    if (owner == nullptr) return;
    std::vector<Loot> missing;
    std::map<CurrencyType, int> amounts;
    for (CurrencyType type : RequirementCurrencies()) {
        if (type == CurrencyType::Gem || owner->HasEnoughResource(type) || !IsObtainable(type)) continue;
        // Counts only what has not yet been paid: a requirement of 50 with 20 paid gives 30.
        const int amount = owner->GetCurrencyRequirementByType(type) - owner->GetResourcePaidAmount(type);
        if (amount <= 0) continue;
        missing.emplace_back(type, amount);
        amounts[type] = amount;
    }
    // Raised even with an empty list, whereas the popup below opens only if something is missing.
    TopUpResourcesRequested.Raise(missing);
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr || amounts.empty()) return;
    if (auto* popup = ui->ShowPopup<UITopUpResourcesPopup>()) popup->Init(amounts);
}

void UIBuildingAction::OnWatchResourcesAd() {
    const IPublisher* publisher = The::Publisher();
    // Availability is checked at the tap, since the button is shown without asking the publisher.
    // If no ad is ready, a short text appears at the button and nothing is granted.
    if (publisher == nullptr || !publisher->IsRewardedAvailable(_resourceAdPlacement)) {
        engine::SceneObject* button = _getResourcesAdButton.Get();
        if (FloatingUITextManager* texts = The::TryFloatingUIText(); texts != nullptr && button != nullptr) {
            texts->Spawn(kAdNotReadyText, button->transform().position(), kAdNotReadyDistance, kAdNotReadyDuration);
        }
        return;
    }
    // Copied, because `CheckShortcuts` may replace the stored offer while the ad is running.
    const Loot reward = _resourceAdReward;
    const engine::Ref<UIBuildingAction> self(*this);
    AdsController::ShowRewarded(_resourceAdPlacement, [self, reward](bool watched) {
        if (!watched || reward.amount <= 0) return;
        AnalyticsEvents::LogCurrencyModified(reward.type, reward.amount, kAdRewardSource);
        // The reward is granted even if the widget has gone by now; only the flight of icons
        // depends on it.
        Currencies::ModifyCurrency(reward.type, reward.amount, true);
        if (UIBuildingAction* widget = self.Get()) widget->FlyAdReward(reward);
    });
}

// Purely visual, as the currency was added before the call.
void UIBuildingAction::FlyAdReward(const Loot& reward) {
    UIManager* ui = The::TryUIManager();
    ICurrenciesHandler* bar = ui != nullptr ? ui->CurrenciesHandler() : nullptr;
    // A currency without a counter has nowhere to fly: it is in the wallet already, and nothing stays reserved.
    IResourceTarget<int>* counter = bar != nullptr ? bar->GetCurrencyDisplay<int>(reward.type) : nullptr;
    if (counter == nullptr) return;
    engine::SceneObject* button = _getResourcesAdButton.Get();
    // Falls back to the widget's own position when there is no ad button to start from.
    const engine::Vector3 from = button != nullptr ? button->transform().position() : transform().position();
    // The icon count is capped at `kMaxFlyingIcons`, but the full amount is passed separately, so
    // a large reward flies as fewer icons than its amount.
    FlyingCurrencyObject::Create(reward.type, UIPaymentRequirementCell::kFlySettings, from, *counter, reward.amount,
                                 std::min(reward.amount, kMaxFlyingIcons), true, true, bar->Transform());
    if (Sounds* sounds = GameSounds()) SoundEffect::Play2D(sounds->ResourceSpawn.Get(), this);
}

// Ignores a missing label, so a widget layout may leave out texts it does not show.
void UIBuildingAction::SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void UIBuildingAction::Update() {
    const BuildingAction* owner = action.Get();
    // Time passes without a state event, so the timer text and bar are polled, but only in the
    // state that displays them.
    if (_state != State::Progress || owner == nullptr) return;
    if (engine::Text* timer = _timerText.Get()) timer->SetText(owner->GetProgressString());
    if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(owner->GetProgress());
}

void UIBuildingAction::LateUpdate() {
    const BuildingAction* owner = action.Get();
    const engine::SceneObject* content = _content.Get();
    // Skips the projection while the content is hidden; otherwise the widget is placed over the
    // action's world point again at each call.
    if (!_initialized || owner == nullptr || content == nullptr || !content->activeSelf()) return;
    if (BaseCameraManager* cameras = The::TryInternalCameraManager())
        transform().SetPosition(cameras->WorldPosToUIPos(owner->UiPosition(), false));
}

// Bound to being enabled, unlike the owner's events, which stay connected from `Init` until
// `OnDestroy`.
void UIBuildingAction::OnEnable() {
    _currencyModified = Currencies::CurrencyModified.Subscribe(
        [this](CurrencyType type, int delta) { OnCurrencyModified(type, delta); });
}

void UIBuildingAction::OnDisable() {
    _currencyModified.Reset();
}

void UIBuildingAction::OnDestroy() {
    // These handlers capture `this` directly and must be disconnected before the widget goes away.
    _stateChanged.Reset();
    _inUseToggled.Reset();
    _claimDelayTween.Kill();
}

void UIBuildingAction::OnCurrencyModified(CurrencyType, int) {
    // Changes that arrive while the action is not in use are dropped; the refresh in `ToggleInUse`
    // makes up for them.
    if (!_initialized || !_inUse) return;
    CheckStartButton();
    CheckShortcuts();
}

void UIBuildingAction::Reflect(engine::TypeBuilder<UIBuildingAction>& t) {
    // The strings are the names reflection knows these members by, so renaming a C++ member does
    // not change them. The tap handlers are registered by name as well.
    t.Field("_requirementCellTemplate", &UIBuildingAction::_requirementCellTemplate)
        .Field("_cellHolder", &UIBuildingAction::_cellHolder)
        .Field("_canvasGroup", &UIBuildingAction::_canvasGroup)
        .Field("_content", &UIBuildingAction::_content)
        .Field("_stateDefault", &UIBuildingAction::_stateDefault)
        .Field("_stateProgress", &UIBuildingAction::_stateProgress)
        .Field("_stateClaim", &UIBuildingAction::_stateClaim)
        .Field("_stateFinal", &UIBuildingAction::_stateFinal)
        .Field("_startTimerButton", &UIBuildingAction::_startTimerButton)
        .Field("_getResourcesGemsButton", &UIBuildingAction::_getResourcesGemsButton)
        .Field("_getResourcesAdButton", &UIBuildingAction::_getResourcesAdButton)
        .Field("_resourceAdButtonText", &UIBuildingAction::_resourceAdButtonText)
        .Field("_resourceAdButtonIcon", &UIBuildingAction::_resourceAdButtonIcon)
        .Field("_buttonHolderProgress", &UIBuildingAction::_buttonHolderProgress)
        .Field("_buttonHolderClaim", &UIBuildingAction::_buttonHolderClaim)
        .Field("_instantSkipButton", &UIBuildingAction::_instantSkipButton)
        .Field("_timerText", &UIBuildingAction::_timerText)
        .Field("_progressFill", &UIBuildingAction::_progressFill)
        .Field("_claimButton", &UIBuildingAction::_claimButton)
        .Method("OnStartTimer", &UIBuildingAction::OnStartTimer)
        .Method("OnClaim", &UIBuildingAction::OnClaim)
        .Method("OnOpenTopUPPopup", &UIBuildingAction::OnOpenTopUPPopup)
        .Method("OnWatchResourcesAd", &UIBuildingAction::OnWatchResourcesAd)
        .Method("OnInstantSkip", &UIBuildingAction::OnInstantSkip);
}

}  // namespace vexa
