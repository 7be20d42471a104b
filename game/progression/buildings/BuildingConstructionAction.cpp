/*
 * Applies the result of a claimed construction: the shared completion runs first, then the owner
 * gains a level, then the optional effect plays at the action's position. It also builds the
 * analytics name from the authored building name.
 */
#include "game/progression/buildings/BuildingConstructionAction.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/core/vfx/PoolableVFX.h"
#include "game/progression/buildings/Building.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingConstructionAction> registrar("BuildingConstructionAction");
}

std::string BuildingConstructionAction::AnalyticsName() const {
    std::string name = _buildingName;
    // "Town Hall" becomes "Town_Hall", so the result is "Town_Hall_construction".
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + "_construction";
}

void BuildingConstructionAction::OnComplete() {
    // The base resets the record and refreshes before the owner's level rises.
    BuildingAction::OnComplete();
    if (Building* owner = GetOwner()) owner->LevelUp();
    if (_playVfxOnComplete) PoolableVFX::CreateForGameplay(VFX::ConstructBuilding, transform().position());
}

void BuildingConstructionAction::Reflect(engine::TypeBuilder<BuildingConstructionAction>& t) {
    t.Base<BuildingAction>()
        .Field("_buildingIcon", &BuildingConstructionAction::_buildingIcon)
        .Field("_buildingName", &BuildingConstructionAction::_buildingName)
        .Field("_playVfxOnComplete", &BuildingConstructionAction::_playVfxOnComplete);
}

}  // namespace vexa
