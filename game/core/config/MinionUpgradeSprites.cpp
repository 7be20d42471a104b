/*
 * Finds the upgrade icon for a level index through the shared clamped read, so with three icons
 * index 5 gives the third.
 */
#include "game/core/config/MinionUpgradeSprites.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"

namespace vexa {

SpriteRef MinionUpgradeSprites::GetUpgradeSprite(int levelIndex) const {
    return Extensions::PickClamped(sprites, levelIndex);
}

void MinionUpgradeSprites::Reflect(engine::TypeBuilder<MinionUpgradeSprites>& t) {
    t.Field("sprites", &MinionUpgradeSprites::sprites);
}

namespace {
const engine::TypeRegistrar<MinionUpgradeSprites> registrar("MinionUpgradeSprites");
}

}  // namespace vexa
