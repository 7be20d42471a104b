/*
 * Fits the building action to one minion type, going through MinionEvents both to read the level
 * and to ask for the next one, so it needs no player.
 */
#include "game/progression/buildings/UpgradeMinionAction.h"

#include "engine/reflect/Reflect.h"
#include "game/core/level/MinionEvents.h"
#include "game/progression/buildings/Building.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeMinionAction> registrar("UpgradeMinionAction");
}

int UpgradeMinionAction::GetActionLevel() const {
    return MinionEvents::GetMinionLevel(_agentType);
}

bool UpgradeMinionAction::CanInteract() const {
    const Building* owner = GetOwner();
    // A missing owner, or one at level 0, blocks the upgrade.
    return BuildingAction::CanInteract() && owner != nullptr && owner->Level() > 0;
}

void UpgradeMinionAction::OnComplete() {
    BuildingAction::OnComplete();
    // Raised after the base completion, with the type telling listeners which minion to level.
    MinionEvents::LevelUpMinionRequested.Raise(_agentType);
}

void UpgradeMinionAction::Reflect(engine::TypeBuilder<UpgradeMinionAction>& t) {
    t.Base<BuildingAction>().Field("_agentType", &UpgradeMinionAction::_agentType);
}

}  // namespace vexa
