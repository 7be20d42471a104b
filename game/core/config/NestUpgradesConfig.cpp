/*
 * Answers per-level lookups from a list of entries filled through reflection. An index outside the
 * list is clamped instead of refused, so callers can pass a level beyond the authored ones.
 */
#include "game/core/config/NestUpgradesConfig.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"

namespace vexa {

NestUpgradesConfig::NestLevelInfo NestUpgradesConfig::GetNestLevelInfo(int nestLevelIndex) const {
    // With three entries, index 7 gives the third and -1 the first. The returned copy shares its
    // reward objects with the config.
    return Extensions::PickClamped(_nestLevelInfos, nestLevelIndex);
}

void NestUpgradesConfig::NestLevelInfo::Reflect(engine::TypeBuilder<NestLevelInfo>& t) {
    t.Field("_upgrades", &NestLevelInfo::_upgrades).Field("_squadPowerIncrease", &NestLevelInfo::_squadPowerIncrease);
}

void NestUpgradesConfig::Reflect(engine::TypeBuilder<NestUpgradesConfig>& t) {
    t.Field("_nestLevelInfos", &NestUpgradesConfig::_nestLevelInfos);
}

namespace {
const engine::TypeRegistrar<NestUpgradesConfig::NestLevelInfo> levelRegistrar("NestUpgradesConfig.NestLevelInfo");
const engine::TypeRegistrar<NestUpgradesConfig> registrar("NestUpgradesConfig");
}  // namespace

}  // namespace vexa
