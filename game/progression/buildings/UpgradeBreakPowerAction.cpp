/*
 * Fits the building action to break power, whose index on the player doubles as the action's
 * level. OnActionCompleted gives the attachment its ready look; OnComplete runs the base
 * completion, raises the power and puts the look back.
 */
#include "game/progression/buildings/UpgradeBreakPowerAction.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"
#include "game/progression/buildings/BuildingActionRequirementData.h"
#include "game/progression/buildings/LevelPlayer.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeBreakPowerAction> registrar("UpgradeBreakPowerAction");
}

int UpgradeBreakPowerAction::BreakPowerIndex() const {
    return Player::BreakPowerIndex();
}

const BuildingActionRequirementData* UpgradeBreakPowerAction::RequirementData() const {
    // Chosen anew on each call, so a change of the remote switch shows at the next read.
    return Remote::UseAlternativeBreakPowerUpgradeRequirements() ? _alternativeRequirementData.Get()
                                                                 : BuildingAction::RequirementData();
}

void UpgradeBreakPowerAction::OnActionCompleted() {
    // The index has not risen yet, as OnComplete does that, so at index 2 the swapper is given 3,
    // the level about to be claimed.
    if (ActiveObjectSwapper* swapper = _attachmentVisualSwapper.get()) swapper->Swap(BreakPowerIndex() + 1);
    if (engine::SceneObject* glow = _attachmentGlow.Get()) glow->SetActive(true);
}

void UpgradeBreakPowerAction::OnComplete() {
    BuildingAction::OnComplete();
    if (Player* player = LevelPlayer::Get(this)) player->IncreaseBreakPower();
    // The look is reset even when no level player was found.
    if (ActiveObjectSwapper* swapper = _attachmentVisualSwapper.get()) swapper->Swap(0);
    if (engine::SceneObject* glow = _attachmentGlow.Get()) glow->SetActive(false);
}

void UpgradeBreakPowerAction::Reflect(engine::TypeBuilder<UpgradeBreakPowerAction>& t) {
    t.Base<BuildingAction>()
        .Field("_attachmentVisualSwapper", &UpgradeBreakPowerAction::_attachmentVisualSwapper)
        .Field("_attachmentGlow", &UpgradeBreakPowerAction::_attachmentGlow)
        .Field("_alternativeRequirementData", &UpgradeBreakPowerAction::_alternativeRequirementData);
}

}  // namespace vexa
