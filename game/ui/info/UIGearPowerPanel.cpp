/*
 * Builds the gear-power ladder by passing the player's level and the armory's highest level to the
 * shared SetupLevels.
 */
#include "game/ui/info/UIGearPowerPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIGearPowerPanel> registrar("UIGearPowerPanel");
}

// Asks the armory's upgrade action afresh on each call. An armory that lacks the action gives 0,
// the same as no armory at all.
int UIGearPowerPanel::MaxLevel() {
    // No armory in the scene: nothing to climb.
    Building* armory = BuildingManager::GetBuilding(BuildingType::GearArmory);
    const auto* action = armory != nullptr ? armory->TryGetBuildingAction<UpgradeGearPowerAction>() : nullptr;
    return action != nullptr ? action->GetMaxLevel() : 0;
}

void UIGearPowerPanel::Setup(int playerLevel) {
    SetupLevels(playerLevel, MaxLevel());
}

void UIGearPowerPanel::Reflect(engine::TypeBuilder<UIGearPowerPanel>& t) {
    t.Base<UIStatLevelPanel>();
}

}  // namespace vexa
