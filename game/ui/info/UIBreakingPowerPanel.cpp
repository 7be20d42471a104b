/*
 * Builds the break-power ladder by passing the player's level and the station's highest level to
 * the shared SetupLevels.
 */
#include "game/ui/info/UIBreakingPowerPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIBreakingPowerPanel> registrar("UIBreakingPowerPanel");
}

// Looks the station up on each call, so the result follows the current scene. A station without
// the upgrade action gives 0 as well, just like a missing station.
int UIBreakingPowerPanel::MaxLevel() {
    // No station in the scene: nothing to climb.
    Building* station = BuildingManager::GetBuilding(BuildingType::BreakPowerStation);
    const auto* action = station != nullptr ? station->TryGetBuildingAction<UpgradeBreakPowerAction>() : nullptr;
    return action != nullptr ? action->GetMaxLevel() : 0;
}

void UIBreakingPowerPanel::Setup(int playerLevel) {
    SetupLevels(playerLevel, MaxLevel());
}

void UIBreakingPowerPanel::Reflect(engine::TypeBuilder<UIBreakingPowerPanel>& t) {
    t.Base<UIStatLevelPanel>();
}

}  // namespace vexa
