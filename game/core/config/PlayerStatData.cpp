/*
 * Binds the stat map to its content name; the lookups are left to callers of Stats().
 */
#include "game/core/config/PlayerStatData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerStatData::Reflect(engine::TypeBuilder<PlayerStatData>& t) {
    t.Field("_stats", &PlayerStatData::_stats);
}

namespace {
const engine::TypeRegistrar<PlayerStatData> registrar("PlayerStatData");
}

}  // namespace vexa
