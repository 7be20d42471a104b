/*
 * Binds the shared building action flow to one AI power, reading its level from the player save
 * and raising it on the level's player at completion.
 */
#include "game/progression/buildings/UpgradeAiPowerAction.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/save/PlayerSave.h"
#include "game/progression/buildings/LevelPlayer.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UpgradeAiPowerAction> registrar("UpgradeAiPowerAction");
}

int UpgradeAiPowerAction::GetActionLevel() const {
    const PlayerSave* save = Player::PlayerSave();
    // Without a save the level reads as 0.
    return save != nullptr ? save->GetAiLevel(_aiPowerType) : 0;
}

void UpgradeAiPowerAction::OnComplete() {
    BuildingAction::OnComplete();
    // A missing player skips only the raise; the base completion has already run.
    if (Player* player = LevelPlayer::Get(this)) player->IncreaseAiPower(_aiPowerType);
}

void UpgradeAiPowerAction::Reflect(engine::TypeBuilder<UpgradeAiPowerAction>& t) {
    t.Base<BuildingAction>()
        .Field("_revealTarget", &UpgradeAiPowerAction::_revealTarget)
        .Field("_aiPowerType", &UpgradeAiPowerAction::_aiPowerType);
}

}  // namespace vexa
