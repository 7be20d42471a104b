/*
 * Fits the building action to gear power, which is read from the player both as the action's level
 * and for choosing the attachment's look. OnActionCompleted shows the look of the coming level
 * with its glow, and OnComplete raises the power and returns both to rest.
 */
#include "game/progression/buildings/UpgradeGearPowerAction.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/LevelPlayer.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeGearPowerAction> registrar("UpgradeGearPowerAction");
}

int UpgradeGearPowerAction::GearPower() const {
    return Player::GearPower();
}

bool UpgradeGearPowerAction::CanInteract() const {
    const Building* owner = GetOwner();
    // The owner is tested for null before its level is read; level 0 means not built yet.
    return BuildingAction::CanInteract() && owner != nullptr && owner->Level() > 0;
}

void UpgradeGearPowerAction::OnActionCompleted() {
    // Gear power still holds the old value: at 1 the swapper is given 2.
    if (ActiveObjectSwapper* swapper = _attachmentVisualSwapper.get()) swapper->Swap(GearPower() + 1);
    if (engine::SceneObject* glow = _attachmentGlow.Get()) glow->SetActive(true);
}

void UpgradeGearPowerAction::OnComplete() {
    BuildingAction::OnComplete();
    if (Player* player = LevelPlayer::Get(this)) player->IncreaseGearPower();
    if (ActiveObjectSwapper* swapper = _attachmentVisualSwapper.get()) swapper->Swap(0);
    if (engine::SceneObject* glow = _attachmentGlow.Get()) glow->SetActive(false);
}

void UpgradeGearPowerAction::Reflect(engine::TypeBuilder<UpgradeGearPowerAction>& t) {
    t.Base<BuildingAction>()
        .Field("_attachmentVisualSwapper", &UpgradeGearPowerAction::_attachmentVisualSwapper)
        .Field("_attachmentGlow", &UpgradeGearPowerAction::_attachmentGlow);
}

}  // namespace vexa
