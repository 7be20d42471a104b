/*
 * Fills a construction's widget with the name and icon of its building, both read from the bound
 * action during Setup after the base widget has done its own.
 */
#include "game/ui/buildings/UIBuildingConstruction.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/buildings/BuildingConstructionAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIBuildingConstruction> registrar("UIBuildingConstruction");
}

void UIBuildingConstruction::Setup() {
    UIBuildingAction::Setup();
    const auto* construction = dynamic_cast<const BuildingConstructionAction*>(Action());
    // The cast gives null when no action is bound as well as when it is of another kind; the label
    // and the icon reference then keep what they had.
    if (construction == nullptr) return;
    SetLabel(_buildingNameLabel, construction->BuildingName());
    _buildingIconName = construction->BuildingIcon();
}

void UIBuildingConstruction::Reflect(engine::TypeBuilder<UIBuildingConstruction>& t) {
    t.Base<UIBuildingAction>()
        .Field("_buildingNameLabel", &UIBuildingConstruction::_buildingNameLabel)
        .Field("_buildingIconDefault", &UIBuildingConstruction::_buildingIconDefault)
        .Field("_buildingIconProgress", &UIBuildingConstruction::_buildingIconProgress)
        .Field("_buildingIconClaim", &UIBuildingConstruction::_buildingIconClaim);
}

}  // namespace vexa
