#include "game/ui/skins/SkinChoice.h"

#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"

namespace vexa {

void SkinChoice::Wear(SkinType type) {
    SkinSave* save = Save::Instance().GetData<SkinSave>();
    if (save == nullptr) return;
    save->SelectSkin(type);
    Save::Instance().SaveData<SkinSave>();
    ILevelServices* level = The::TryLevelServices();
    if (Player* player = level != nullptr ? level->Player() : nullptr) {
        player->SetSkin();
    } else {
        // No creature to dress (a screen outside the level): the portrait still follows the choice.
        Player::SkinChanged.Raise();
    }
}

}  // namespace vexa
