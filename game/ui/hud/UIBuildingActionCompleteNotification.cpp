/*
 * Watches the actions of the buildings and raises the toast when one becomes claimable. Init
 * collects the actions, the base class then subscribes to them, and a state change stores the
 * action before asking for the toast. The stored action drives the picture, the headline and the
 * place the camera reveals. It stays stored until Deactivate, which is how news that came during a
 * hunt can be shown later.
 */
#include "game/ui/hud/UIBuildingActionCompleteNotification.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/PlayerStatsIconDatabase.h"
#include "game/core/level/HuntState.h"
#include "game/core/services/The.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"
#include "game/progression/buildings/UpgradeMinionAction.h"
#include "game/progression/buildings/UpgradeNestAction.h"

namespace vexa {

namespace {

// Gives null when the resources are not available, so callers must check before asking for an
// icon.
const PlayerStatsIconDatabase* StatIcons() {
    const GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->PlayerStatsIcons() : nullptr;
}

}  // namespace

void UIBuildingActionCompleteNotification::Init() {
    // The list must be complete before the base Init, which calls SubscribeListener and walks it.
    // Actions that appear later are not watched until Init runs again.
    _buildingActions.clear();
    for (Building* building : BuildingManager::GetAllBuildings())
        for (const auto& action : building->GetAllActions())
            if (action.Get() != nullptr) _buildingActions.push_back(action);
    UICompleteNotification::Init();
}

void UIBuildingActionCompleteNotification::SubscribeListener() {
    for (const auto& ref : _buildingActions)
        if (BuildingAction* action = ref.Get())
            action->StateChanged.Add(this, &UIBuildingActionCompleteNotification::OnActionStateChanged);
}

// Walks the same list as SubscribeListener, so each handler added there is taken off here.
// References that no longer resolve are skipped.
void UIBuildingActionCompleteNotification::UnsubscribeListener() {
    for (const auto& ref : _buildingActions)
        if (BuildingAction* action = ref.Get())
            action->StateChanged.Remove(this, &UIBuildingActionCompleteNotification::OnActionStateChanged);
}

void UIBuildingActionCompleteNotification::OnActionStateChanged(BuildingAction* action) {
    // Other states are ignored, so an action passing through them does not disturb the one already
    // stored.
    if (action == nullptr || action->CurrentState() != BuildingAction::State::Claim) return;
    // Stored before the hunt check, so the news survives the hunt. There is one slot: if two
    // actions become claimable during a hunt, only the later one is announced.
    _currentAction = engine::Ref<BuildingAction>(action);
    if (!HuntState::huntActive) Show();
}

// Null when there is no action or it has no owner. The base class then treats the target as off
// screen and shows the toast.
engine::Transform* UIBuildingActionCompleteNotification::GetRevealTarget() const {
    const BuildingAction* action = _currentAction.Get();
    Building* building = action != nullptr ? action->GetOwner() : nullptr;
    return building != nullptr ? &building->transform() : nullptr;
}

// Called by the base class on enable. An action still stored has not been through Deactivate, so
// its toast starts from the beginning.
void UIBuildingActionCompleteNotification::CheckShowCachedNotification() {
    if (_currentAction.Get() != nullptr) Show();
}

void UIBuildingActionCompleteNotification::Deactivate() {
    // Clearing the action stops the next enable from repeating news that was already shown or
    // dropped.
    _currentAction = {};
    UICompleteNotification::Deactivate();
}

// The action's run-time type picks the picture and headline, and the first match wins. A kind
// without a branch keeps whatever the previous toast set, so a new action type needs its own
// branch here.
void UIBuildingActionCompleteNotification::UpdateVisuals() {
    BuildingAction* action = _currentAction.Get();
    if (action == nullptr) return;
    const PlayerStatsIconDatabase* icons = StatIcons();
    if (auto* construction = dynamic_cast<BuildingConstructionAction*>(action)) {
        SetIcon(construction->BuildingIcon());
        SetLabel("DONE");
    } else if (dynamic_cast<UpgradeEvolutionAction*>(action) != nullptr) {
        SetIcon(_evoIllustration);
        SetLabel("READY TO\nEVOLVE");
    } else if (dynamic_cast<UpgradeBreakPowerAction*>(action) != nullptr) {
        // The icon follows the player's level at the moment of showing: break power 3 asks for
        // icon 3. Without the database the sprite is empty, which makes SetIcon hide the image.
        SetIcon(icons != nullptr ? icons->GetBreakPowerIcon(Player::BreakPower()) : SpriteRef());
        SetLabel("UPGRADE\nCOMPLETED");
    } else if (dynamic_cast<UpgradeGearPowerAction*>(action) != nullptr) {
        SetIcon(icons != nullptr ? icons->GetGearPowerIcon(Player::GearPower()) : SpriteRef());
        SetLabel("UPGRADING\nDONE");
    } else if (auto* minion = dynamic_cast<UpgradeMinionAction*>(action)) {
        // Looked up with find, since indexing would add an empty entry for an unknown agent type.
        // Such a type gets an empty sprite, and the label is still set.
        const auto it = _minionUpgradeIcons.find(minion->AgentType());
        SetIcon(it != _minionUpgradeIcons.end() ? it->second : SpriteRef());
        SetLabel("UPGRADING\nDONE");
    } else if (dynamic_cast<UpgradeNestAction*>(action) != nullptr) {
        SetIcon(_nestIllustration);
        SetLabel("UPGRADING\nDONE");
    } else if (dynamic_cast<UpgradeAiPowerAction*>(action) != nullptr) {
        SetIcon(_runetechIllustration);
        SetLabel("UPGRADING\nDONE");
    }
}

void UIBuildingActionCompleteNotification::Reflect(engine::TypeBuilder<UIBuildingActionCompleteNotification>& t) {
    // The current action and the watched list are left out because they are filled at run time.
    t.Base<UICompleteNotification>()
        .Field("_evoIllustration", &UIBuildingActionCompleteNotification::_evoIllustration)
        .Field("_nestIllustration", &UIBuildingActionCompleteNotification::_nestIllustration)
        .Field("_runetechIllustration", &UIBuildingActionCompleteNotification::_runetechIllustration)
        .Field("_minionUpgradeIcons", &UIBuildingActionCompleteNotification::_minionUpgradeIcons);
}

namespace {
const engine::TypeRegistrar<UIBuildingActionCompleteNotification> registrar("UIBuildingActionCompleteNotification");
}

}  // namespace vexa
