/*
 * Fits the building action to the player's evolution, with the evolution index as its level and a
 * cap taken from the remote settings. The blob is switched on by OnActionCompleted and off again
 * by OnComplete, after the evolution has been raised.
 */
#include "game/progression/buildings/UpgradeEvolutionAction.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/LevelPlayer.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeEvolutionAction> registrar("UpgradeEvolutionAction");
}

int UpgradeEvolutionAction::GetActionLevel() const {
    return Player::EvolutionIndex();
}

int UpgradeEvolutionAction::GetMaxLevel() const {
    // A remote maximum of 5 gives 4 here.
    return Remote::MaxEvolutionLevel() - 1;
}

bool UpgradeEvolutionAction::CanInteract() const {
    const Building* owner = GetOwner();
    // An owner still at level 0 refuses interaction even when the base rules allow it.
    return BuildingAction::CanInteract() && owner != nullptr && owner->Level() > 0;
}

void UpgradeEvolutionAction::OnActionCompleted() {
    if (engine::SceneObject* blob = _blobVisual.Get()) blob->SetActive(true);
}

void UpgradeEvolutionAction::OnComplete() {
    BuildingAction::OnComplete();
    if (Player* player = LevelPlayer::Get(this)) player->IncreaseEvolution();
    if (engine::SceneObject* blob = _blobVisual.Get()) blob->SetActive(false);
}

void UpgradeEvolutionAction::Reflect(engine::TypeBuilder<UpgradeEvolutionAction>& t) {
    t.Base<BuildingAction>().Field("_blobVisual", &UpgradeEvolutionAction::_blobVisual);
}

}  // namespace vexa
