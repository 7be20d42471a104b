/*
 * Exposes the three progression config references to reflection; the accessors in the header only
 * resolve what these fields hold.
 */
#include "game/core/config/GlobalConfigs.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GlobalConfigs::Reflect(engine::TypeBuilder<GlobalConfigs>& t) {
    t.Field("_nestUpgrades", &GlobalConfigs::_nestUpgrades)
        .Field("_evolutionUpgrades", &GlobalConfigs::_evolutionUpgrades)
        .Field("_aiPowersConfig", &GlobalConfigs::_aiPowersConfig);
}

namespace {
const engine::TypeRegistrar<GlobalConfigs> registrar("GlobalConfigs");
}

}  // namespace vexa
