/*
 * Shows one stat on a button: locked or not, its level, a running upgrade's progress and a mark
 * when an upgrade can be claimed. Init ties the button to a building and its upgrade actions, and
 * Refresh derives the visible parts from them and subscribes to changes. While the button is
 * enabled, events update the mark and Update advances the progress display. A click opens the
 * stat's panel or, with the mark showing, reveals the building and hides the info panel.
 */
#include "game/ui/info/UIInfoPanelButton.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/actors/player/Player.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIInfoPanelButton> registrar("UIInfoPanelButton");

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::SceneObject>& part) {
    const engine::SceneObject* object = part.Get();
    return object != nullptr && object->activeSelf();
}

// Maps the building type to a static player event, or to null for a type without a stat. Subscribe
// and Unsubscribe both look the event up here, so the building type must not change between the
// two calls, or the handler would stay on the old event.
engine::Event<>* GainEventOf(BuildingType type) {
    switch (type) {
        case BuildingType::EvolutionStation:
            return &Player::EvolutionGained;
        case BuildingType::BreakPowerStation:
            return &Player::BreakPowerGained;
        case BuildingType::GearArmory:
            return &Player::GearPowerGained;
        case BuildingType::AiAltar:
            return &Player::AiPowerGained;
        default:
            return nullptr;
    }
}

// Covers the same four types as GainEventOf and the switch in Init. A new stat building needs a
// case in all three.
int StatValueOf(BuildingType type) {
    switch (type) {
        case BuildingType::EvolutionStation:
            return Player::Evolution();
        case BuildingType::BreakPowerStation:
            return Player::BreakPower();
        case BuildingType::GearArmory:
            return Player::GearPower();
        case BuildingType::AiAltar:
            return Player::AiPower();
        default:
            return 0;
    }
}

}  // namespace

void UIInfoPanelButton::Init(std::function<void()> onClick, std::function<void()> onHidePanel) {
    // Must run before the action list is cleared, because Unsubscribe walks that list to take its
    // handlers off.
    Unsubscribe();
    _onClick = std::move(onClick);
    _onHidePanel = std::move(onHidePanel);
    _buildingActions.clear();
    _actionInProgress = {};
    Building* building = BuildingManager::GetBuilding(_buildingType);
    _building = engine::Ref<Building>(building);
    _initialized = true;
    // A scene without the building leaves the button locked rather than reading a building that is not there.
    if (building != nullptr) {
        switch (_buildingType) {
            case BuildingType::EvolutionStation:
                if (auto* action = building->TryGetBuildingAction<UpgradeEvolutionAction>())
                    _buildingActions.emplace_back(*action);
                break;
            case BuildingType::BreakPowerStation:
                if (auto* action = building->TryGetBuildingAction<UpgradeBreakPowerAction>())
                    _buildingActions.emplace_back(*action);
                break;
            case BuildingType::GearArmory:
                if (auto* action = building->TryGetBuildingAction<UpgradeGearPowerAction>())
                    _buildingActions.emplace_back(*action);
                break;
            case BuildingType::AiAltar:
                // The altar can hold several of these actions, so all of them are collected, while
                // the other buildings contribute one at most.
                for (UpgradeAiPowerAction* action : building->TryGetBuildingActions<UpgradeAiPowerAction>())
                    _buildingActions.emplace_back(*action);
                break;
            default:
                // A content fault: this button has no stat to show.
                _initialized = false;
                break;
        }
    }
    // An inactive button is left alone here, and OnEnable refreshes it once it becomes active.
    if (sceneObject().activeInHierarchy()) Refresh();
}

// Break power opens with a completed quest, whatever the station's level, while the other stats
// need their building at level 1. A button that is not initialised or has no building is locked
// before any of these rules apply.
bool UIInfoPanelButton::IsLocked() const {
    const Building* building = _building.Get();
    if (!_initialized || building == nullptr) return true;
    switch (_buildingType) {
        case BuildingType::BreakPowerStation:
            return !GameUtils::IsQuestIndexCompleted(1);
        case BuildingType::AiAltar:
            return building->Level() <= 0;
        default:
            return building->Level() == 0;
    }
}

// Rebuilds the whole display from the current state and can be called repeatedly, since it drops
// its subscriptions first and takes them again at the end.
void UIInfoPanelButton::Refresh() {
    Unsubscribe();
    _actionInProgress = {};
    const bool locked = IsLocked();
    Show(_locked, locked);
    Show(_unlocked, !locked);
    if (locked) {
        Show(_progress, false);
        // Hiding the mark matters beyond looks: OnClick picks its branch by it, so a stale mark
        // would send a locked button's click to the building.
        Show(_claimIcon, false);
        // A locked button stays unsubscribed, so it notices an unlock only at the next Refresh,
        // from OnEnable or Init.
        return;
    }
    UpdateLevelText();
    for (const auto& ref : _buildingActions) {
        BuildingAction* action = ref.Get();
        if (action != nullptr && action->CurrentState() == BuildingAction::State::Progress) {
            _actionInProgress = ref;
            // Only the first action in progress is tracked, in list order, even if several are
            // running.
            break;
        }
    }
    const BuildingAction* running = _actionInProgress.Get();
    // An action at 0.4 shows its progress, while one that has reached 1.0 hides it even if its
    // state is still Progress.
    Show(_progress, running != nullptr && running->GetProgress() < 1.0f);
    UpdateClaimMark();
    Subscribe();
}

void UIInfoPanelButton::UpdateLevelText() {
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(StatValueOf(_buildingType)));
}

void UIInfoPanelButton::UpdateClaimMark() {
    // Without an icon claimShown is false as well, so a click then always runs the normal
    // callback.
    if (_claimIcon.Get() == nullptr) return;
    bool claim = false;
    for (const auto& ref : _buildingActions) {
        const BuildingAction* action = ref.Get();
        // One claimable action among several is enough to show the mark.
        if (action != nullptr && action->CurrentState() == BuildingAction::State::Claim) claim = true;
    }
    Show(_claimIcon, claim);
}

void UIInfoPanelButton::Subscribe() {
    // Keeps a second call from adding the same handlers twice.
    if (_subscribed) return;
    if (engine::Event<>* gained = GainEventOf(_buildingType)) gained->Add(this, &UIInfoPanelButton::UpdateClaimMark);
    // An upgrade that finishes while the page is open turns its mark on there and then.
    for (const auto& ref : _buildingActions) {
        if (BuildingAction* action = ref.Get())
            action->StateChanged.Add(this, &UIInfoPanelButton::OnActionStateChanged);
    }
    _subscribed = true;
}

void UIInfoPanelButton::Unsubscribe() {
    if (!_subscribed) return;
    if (engine::Event<>* gained = GainEventOf(_buildingType)) gained->Remove(this, &UIInfoPanelButton::UpdateClaimMark);
    // An action that no longer exists is skipped, as its reference gives null.
    for (const auto& ref : _buildingActions) {
        if (BuildingAction* action = ref.Get())
            action->StateChanged.Remove(this, &UIInfoPanelButton::OnActionStateChanged);
    }
    _subscribed = false;
}

void UIInfoPanelButton::OnEnable() {
    // Handlers were removed while the button was disabled, so a full refresh picks up whatever
    // changed meanwhile.
    if (_initialized) Refresh();
}

void UIInfoPanelButton::OnDisable() {
    Unsubscribe();
}

void UIInfoPanelButton::OnDestroy() {
    // The gain events are static and outlive the button, so a handler left on them would point to
    // a destroyed object.
    Unsubscribe();
}

void UIInfoPanelButton::Update() {
    // The visible progress part doubles as the running flag, so frames without an upgrade in
    // progress end here.
    if (!Shown(_progress)) return;
    const BuildingAction* action = _actionInProgress.Get();
    if (action == nullptr) return;
    const float progress = action->GetProgress();
    if (engine::Text* text = _progressText.Get()) text->SetText(action->GetProgressString());
    if (engine::Image* fill = _progressIcon.Get()) fill->SetFillAmount(progress);
    // On completion the level text is updated and the part hidden, which makes the next frame stop
    // at the first check.
    if (progress >= 1.0f) {
        UpdateLevelText();
        Show(_progress, false);
    }
}

void UIInfoPanelButton::OnClick() {
    // With no claim waiting, the click simply opens the stat's panel.
    if (!claimShown()) {
        if (_onClick) _onClick();
        return;
    }
    // During a hunt the claim is refused with a floating message, and the info panel stays open.
    if (HuntState::huntActive) {
        constexpr float kDistance = 150.0f;
        constexpr float kDuration = 1.0f;
        if (FloatingUITextManager* texts = The::TryFloatingUIText())
            texts->Spawn("FINISH HUNT FIRST!", transform().position(), kDistance, kDuration);
        return;
    }
    ILevelServices* level = The::TryLevelServices();
    const CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    // Ignores clicks while the camera is already revealing something. If the level services or
    // camera manager are absent, this check is passed over.
    if (cameras != nullptr && cameras->IsRevealing()) return;
    if (Building* building = _building.Get()) CameraShortcuts::Reveal(&building->transform(), kRevealStay);
    // Runs even when the building is gone, in which case the panel closes without a camera move.
    if (_onHidePanel) _onHidePanel();
}

bool UIInfoPanelButton::lockedShown() const {
    return Shown(_locked);
}

bool UIInfoPanelButton::progressShown() const {
    return Shown(_progress);
}

bool UIInfoPanelButton::claimShown() const {
    return Shown(_claimIcon);
}

void UIInfoPanelButton::Reflect(engine::TypeBuilder<UIInfoPanelButton>& t) {
    t.Field("_locked", &UIInfoPanelButton::_locked)
        .Field("_unlocked", &UIInfoPanelButton::_unlocked)
        .Field("_progress", &UIInfoPanelButton::_progress)
        .Field("_progressIcon", &UIInfoPanelButton::_progressIcon)
        .Field("_progressText", &UIInfoPanelButton::_progressText)
        .Field("_levelText", &UIInfoPanelButton::_levelText)
        .Field("_claimIcon", &UIInfoPanelButton::_claimIcon)
        .Field("_buildingType", &UIInfoPanelButton::_buildingType)
        .Method("OnClick", &UIInfoPanelButton::OnClick);
}

}  // namespace vexa
