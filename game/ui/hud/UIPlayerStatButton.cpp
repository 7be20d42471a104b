/*
 * Shows one player stat together with the upgrade action that raises it. Start finds the action
 * through the stat's building and hides the button if there is none; otherwise the button listens
 * to the stat's gain event and the action's state changes while enabled. Both events lead to
 * Refresh, which picks the visible parts and decides whether Update has to poll the timer. Update
 * writes the countdown and hands back to Refresh when the progress is full. A click goes either to
 * the building or to the time boost popup, depending on the timer.
 */
#include "game/ui/hud/UIPlayerStatButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/actors/player/Player.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"
#include "game/ui/popups/UIBoostActionTimePopup.h"

namespace vexa {

namespace {

// Returns a pointer to the static event itself, so that Subscribe and Unsubscribe address the same
// one. Stats without a case give null, which both callers check.
engine::Event<>* GainEventOf(PlayerStat stat) {
    switch (stat) {
        case PlayerStat::Evolution:
            return &Player::EvolutionGained;
        case PlayerStat::BreakPower:
            return &Player::BreakPowerGained;
        case PlayerStat::GearPower:
            return &Player::GearPowerGained;
        case PlayerStat::AiPower:
            return &Player::AiPowerGained;
        default:
            return nullptr;
    }
}

// Lets the holders and the check mark be left unassigned.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

BuildingType UIPlayerStatButton::BuildingOf(PlayerStat stat) {
    // Squad power has no button: the nest that raises it is upgraded elsewhere.
    return stat == PlayerStat::SquadPower ? BuildingType::Invalid : GameUtils::GetDeviceTypeForPlayerStat(stat);
}

// The action class is a template argument, so the stat has to be turned into a type by a switch.
// Null covers a stat without a building, a building that isn't there and one without the action.
BuildingAction* UIPlayerStatButton::FindAction(PlayerStat stat) {
    const BuildingType type = BuildingOf(stat);
    Building* building = type != BuildingType::Invalid ? BuildingManager::GetBuilding(type) : nullptr;
    if (building == nullptr) return nullptr;
    switch (stat) {
        case PlayerStat::Evolution:
            return building->TryGetBuildingAction<UpgradeEvolutionAction>();
        case PlayerStat::BreakPower:
            return building->TryGetBuildingAction<UpgradeBreakPowerAction>();
        case PlayerStat::GearPower:
            return building->TryGetBuildingAction<UpgradeGearPowerAction>();
        case PlayerStat::AiPower:
            return building->TryGetBuildingAction<UpgradeAiPowerAction>();
        default:
            return nullptr;
    }
}

void UIPlayerStatButton::Start() {
    Init();
}

void UIPlayerStatButton::Init() {
    // Only a successful Init sets the flag, so a call that found no action can be repeated later.
    if (_initialized) return;
    BuildingAction* action = FindAction(_type);
    if (action == nullptr) {
        // Deactivating here is harmless for OnDisable, which does nothing until the button is
        // initialised.
        sceneObject().SetActive(false);
        return;
    }
    // Subscribe and Refresh both read this reference, so it must be set before they run.
    _buildingAction = engine::Ref<BuildingAction>(action);
    _initialized = true;
    Subscribe();
    Refresh();
}

void UIPlayerStatButton::OnEnable() {
    // An enable that comes before Start has no action yet; Init then does the subscribing itself.
    if (!_initialized) return;
    Subscribe();
    // Events that fired while the button was disabled were missed, so the state is read again.
    Refresh();
}

void UIPlayerStatButton::OnDisable() {
    if (_initialized) Unsubscribe();
}

void UIPlayerStatButton::Subscribe() {
    // Init and OnEnable can both get here; the flag keeps each handler registered once.
    if (_subscribed) return;
    if (engine::Event<>* gained = GainEventOf(_type)) gained->Add(this, &UIPlayerStatButton::Refresh);
    if (BuildingAction* action = _buildingAction.Get())
        action->StateChanged.Add(this, &UIPlayerStatButton::OnStateChanged);
    _subscribed = true;
}

void UIPlayerStatButton::Unsubscribe() {
    if (!_subscribed) return;
    if (engine::Event<>* gained = GainEventOf(_type)) gained->Remove(this, &UIPlayerStatButton::Refresh);
    if (BuildingAction* action = _buildingAction.Get())
        action->StateChanged.Remove(this, &UIPlayerStatButton::OnStateChanged);
    _subscribed = false;
}

// Derives the whole look from the action. Inactive, or active without a started timer, hides all
// three parts; a running timer shows the progress and skip holders; a passed timer shows the
// progress holder and the check mark, with a full bar and "CLAIM".
void UIPlayerStatButton::Refresh() {
    UpdateStatLabel();
    const BuildingAction* action = _buildingAction.Get();
    if (action == nullptr || action->CurrentState() == BuildingAction::State::Inactive) {
        SetActive(_progressHolder, false);
        SetActive(_skipHolder, false);
        SetActive(_checkMark, false);
        _shouldUpdate = false;
        return;
    }
    const bool started = action->IsTimerInitialized();
    const bool passed = action->HasTimerPassed();
    SetActive(_progressHolder, started);
    SetActive(_skipHolder, started && !passed);
    SetActive(_checkMark, started && passed);
    // Polling is needed only while the timer runs; the other states change through events.
    _shouldUpdate = started && !passed;
    if (started && passed) {
        if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(1.0f);
        if (engine::Text* timer = _timerText.Get()) timer->SetText("CLAIM");
    }
}

void UIPlayerStatButton::UpdateStatLabel() {
    if (engine::Text* label = _label.Get())
        label->SetText(TextFormat::Fill(_labelFormat, GameUtils::GetPlayerStatValue(_type)));
}

void UIPlayerStatButton::Update() {
    if (!_shouldUpdate) return;
    const BuildingAction* action = _buildingAction.Get();
    if (action == nullptr) return;
    const float progress = action->GetProgress();
    if (engine::Text* timer = _timerText.Get()) timer->SetText(action->GetProgressString());
    if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(progress);
    // Refresh ends the polling once HasTimerPassed agrees; until then, the next frame tries again.
    if (progress >= 1.0f) Refresh();
}

void UIPlayerStatButton::OnClick() {
    BuildingAction* action = _buildingAction.Get();
    if (action == nullptr) return;
    // A passed timer moves the camera to the building, while one that hasn't passed offers to
    // shorten the wait.
    if (action->HasTimerPassed()) {
        ShowDevice();
    } else {
        ShowTimeBoostPopup();
    }
}

void UIPlayerStatButton::ShowDevice() {
    const BuildingAction* action = _buildingAction.Get();
    // The target is the action's owner, so the camera goes to the building this button's action
    // belongs to.
    Building* building = action != nullptr ? action->GetOwner() : nullptr;
    if (building != nullptr) CameraShortcuts::Reveal(&building->transform(), kRevealStay);
}

void UIPlayerStatButton::ShowTimeBoostPopup() {
    UIManager* ui = The::TryUIManager();
    UIBoostActionTimePopup* popup = ui != nullptr ? ui->GetPopup<UIBoostActionTimePopup>() : nullptr;
    if (popup == nullptr) return;
    // The popup gets its action and its button mode before ShowPopup, so it opens already set up
    // for this upgrade.
    popup->AssignAction(_buildingAction.Get());
    popup->SetSkipTimeButton();
    ui->ShowPopup<UIBoostActionTimePopup>();
}

void UIPlayerStatButton::Reflect(engine::TypeBuilder<UIPlayerStatButton>& t) {
    t.Field("_type", &UIPlayerStatButton::_type)
        .Field("_label", &UIPlayerStatButton::_label)
        .Field("_labelFormat", &UIPlayerStatButton::_labelFormat)
        .Field("_progressFill", &UIPlayerStatButton::_progressFill)
        .Field("_timerText", &UIPlayerStatButton::_timerText)
        .Field("_checkMark", &UIPlayerStatButton::_checkMark)
        .Field("_progressHolder", &UIPlayerStatButton::_progressHolder)
        .Field("_skipHolder", &UIPlayerStatButton::_skipHolder)
        .Method("OnClick", &UIPlayerStatButton::OnClick);
}

namespace {
// Constructed during static initialisation, which registers the type under this name without a
// call from elsewhere.
const engine::TypeRegistrar<UIPlayerStatButton> registrar("UIPlayerStatButton");
}

}  // namespace vexa
