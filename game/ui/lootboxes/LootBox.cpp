/*
 * Decides from the claimed quests and a timer whether the box is present, and runs its offer.
 * RefreshLootBoxState is the gate: it starts the animation, whose callbacks switch the trigger,
 * the hint and the visuals through ToggleOffer. Entering the trigger opens the popover, whose
 * callback starts the wait in EnablePauseState; Update counts that down and returns to the gate.
 * Awake has to come before Init, because the refresh uses the animation without a null test.
 */
#include "game/ui/lootboxes/LootBox.h"

#include <chrono>

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Utils.h"
#include "game/actors/player/Player.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/ui/lootboxes/SimpleLootBoxToggle.h"
#include "game/ui/lootboxes/UILootBoxPopover.h"

namespace vexa {

void LootBox::Awake() {
    if (_lootBoxAnimation == nullptr) _lootBoxAnimation = std::make_shared<SimpleLootBoxToggle>();
    // Closed until its animation has shown it: a balloon still in the sky offers nothing.
    ToggleOffer(false);
}

void LootBox::Init(const LootBoxConfig& config) {
    _lootBoxConfig = config;
    RefreshLootBoxState();
}

bool LootBox::IsPassed(int threshold) {
    const QuestSave* quests = Save::Instance().GetData<QuestSave>();
    const auto claimed = quests != nullptr ? static_cast<std::int64_t>(quests->ClaimedQuests().size()) : 0;
    // The count has to exceed the threshold, not just reach it. Without quest data it is 0, so a
    // threshold of 0 isn't passed.
    return claimed > threshold;
}

std::int64_t LootBox::Now() {
    return The::TryLocalTimestamp().value_or(0);
}

void LootBox::RefreshLootBoxState() {
    bool offered = IsPassed(_lootBoxConfig.enableQuest);
    // With enableQuest 3 and disableQuest 6 the box is there for 4, 5 and 6 claimed quests and
    // gone from 7 on, which also cancels a running wait. A disableQuest that isn't above
    // enableQuest sets no upper end.
    if (_lootBoxConfig.enableQuest < _lootBoxConfig.disableQuest && offered && IsPassed(_lootBoxConfig.disableQuest)) {
        SetCountdownVisible(false);
        _isPauseState = false;
        offered = false;
    }
    if (offered) {
        if (_isPauseState) return;
        ShowBox();
    } else {
        HideBox();
    }
}

void LootBox::ShowBox() {
    // The animation is held by shared pointer and may call back after the box is gone, so the
    // callback looks the box up through a Ref instead of using this.
    const engine::Ref<LootBox> self(this);
    _lootBoxAnimation->PlayEnableAnimation(nullptr, [self] {
        if (LootBox* box = self.Get()) box->ToggleOffer(true);
    });
}

void LootBox::HideBox() {
    const engine::Ref<LootBox> self(this);
    _lootBoxAnimation->PlayDisableAnimation(
        [self] {
            // Closes the offer at the start of the animation, while ShowBox opens it at the end,
            // so a box on the move can't be claimed.
            if (LootBox* box = self.Get()) box->ToggleOffer(false);
        },
        nullptr);
}

void LootBox::ToggleOffer(bool value) {
    if (engine::Collider* trigger = _trigger.Get()) trigger->SetEnabled(value);
    if (engine::SceneObject* hint = _lineHint.Get()) hint->SetActive(value);
    for (const auto& ref : _lootVisuals)
        if (engine::SceneObject* visual = ref.Get()) visual->SetActive(value);
    // Disabling the trigger gives no exit: the offer goes with it.
    if (!value) HidePopover();
}

bool LootBox::IsOffered() const {
    const engine::Collider* trigger = _trigger.Get();
    return !_isPauseState && trigger != nullptr && trigger->enabled();
}

void LootBox::EnablePauseState() {
    HidePopover();
    ToggleOffer(false);
    _isPauseState = true;
    _pauseTime = Now() + _lootBoxConfig.waitTime;
    SetCountdownVisible(true);
    WriteCountdown(Now());
    // ToggleOffer has already closed the offer above, so this animation needs no callbacks.
    _lootBoxAnimation->PlayDisableAnimation(nullptr, nullptr);
}

void LootBox::Update() {
    if (!_isPauseState) return;
    const std::int64_t now = Now();
    // The comparison is strict: with a _pauseTime of 100 the wait ends at 101, not at 100.
    if (_pauseTime < now) {
        // Has to be cleared before the refresh, which returns early for a paused box and would
        // leave it hidden.
        _isPauseState = false;
        RefreshLootBoxState();
        SetCountdownVisible(false);
    }
    WriteCountdown(now);
}

void LootBox::WriteCountdown(std::int64_t now) {
    if (engine::WorldText* label = _pauseTimeDisplay.Get())
        label->SetText(Utils::TimespanToString(std::chrono::seconds(_pauseTime - now), true, 2, false));
}

void LootBox::SetCountdownVisible(bool value) {
    if (engine::WorldText* label = _pauseTimeDisplay.Get()) label->sceneObject().SetActive(value);
}

void LootBox::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr || _isPauseState) return;
    UIManager* ui = The::TryUIManager();
    UILootBoxPopover* popover = ui != nullptr ? ui->GetPopover<UILootBoxPopover>() : nullptr;
    // Nothing is remembered in this case, so the player has to leave and enter again to get the
    // offer.
    if (popover == nullptr) return;
    _uiLootBoxPopover = popover;
    const engine::Ref<LootBox> self(this);
    popover->SetupAndShow(transform().position() + _uiWorldOffset, _lootBoxConfig.currencyType,
                          _lootBoxConfig.rewardAmount, [self] {
                              if (LootBox* box = self.Get()) box->EnablePauseState();
                          });
}

void LootBox::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    HidePopover();
}

void LootBox::OnDisable() {
    HidePopover();
}

void LootBox::HidePopover() {
    UILootBoxPopover* popover = _uiLootBoxPopover.Get();
    // Cleared before Hide, so that a call coming back into this method finds no popover and stops.
    _uiLootBoxPopover = nullptr;
    if (popover != nullptr) popover->Hide();
}

void LootBox::Reflect(engine::TypeBuilder<LootBox>& t) {
    t.Field("_trigger", &LootBox::_trigger)
        .Field("_lineHint", &LootBox::_lineHint)
        .Field("_uiWorldOffset", &LootBox::_uiWorldOffset)
        .Field("_pauseTimeDisplay", &LootBox::_pauseTimeDisplay)
        .Field("_lootVisuals", &LootBox::_lootVisuals)
        .Field("_lootBoxAnimation", &LootBox::_lootBoxAnimation);
}

namespace {
const engine::TypeRegistrar<LootBox> registrar("LootBox");
}

}  // namespace vexa
