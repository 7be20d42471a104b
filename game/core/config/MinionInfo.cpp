/*
 * Registers a minion type's portrait, name and power step for reflection; the class itself only
 * reads them back.
 */
#include "game/core/config/MinionInfo.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void MinionInfo::Reflect(engine::TypeBuilder<MinionInfo>& t) {
    t.Field("_portrait", &MinionInfo::_portrait)
        .Field("_name", &MinionInfo::_name)
        .Field("_squadPowerIncreasePerLevel", &MinionInfo::_squadPowerIncreasePerLevel);
}

namespace {
const engine::TypeRegistrar<MinionInfo> registrar("MinionInfo");
}

}  // namespace vexa
