/*
 * Backs a nest reward tied to one agent type: the icon is that type's portrait from the units
 * database, and claiming passes the same type to MinionEvents to be unlocked.
 */
#include "game/actors/minions/NewFennikUpgrade.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<NewFennikUpgrade> registrar("NewFennikUpgrade");
}

SpriteRef NewFennikUpgrade::GetIcon() const {
    GameResources* resources = The::TryResources();
    // Any link of this lookup may be null; a miss at any of them ends in a default SpriteRef.
    const UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    const MinionInfo* info = units != nullptr ? units->GetMinionInfo(_fennikType) : nullptr;
    return info != nullptr ? info->Portrait() : SpriteRef();
}

void NewFennikUpgrade::Claim() {
    MinionEvents::UnlockMinion(_fennikType);
}

void NewFennikUpgrade::Reflect(engine::TypeBuilder<NewFennikUpgrade>& t) {
    t.Base<NestUpgrade>().Field("_fennikType", &NewFennikUpgrade::_fennikType);
}

}  // namespace vexa
