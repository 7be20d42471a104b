/*
 * Looks up the presentation record for an AI power type in a map filled through reflection, and
 * returns it by value.
 */
#include "game/core/config/AiPowersConfig.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

AiPowerInfo AiPowersConfig::GetAiPowerInfo(AiPowerType type) const {
    return ConfigLookup::Find(_aiPowerInfos, type);
}

void AiPowersConfig::Reflect(engine::TypeBuilder<AiPowersConfig>& t) {
    t.Field("_aiPowerInfos", &AiPowersConfig::_aiPowerInfos);
}

namespace {
const engine::TypeRegistrar<AiPowersConfig> registrar("AiPowersConfig");
}

}  // namespace vexa
