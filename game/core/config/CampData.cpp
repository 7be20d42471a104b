/*
 * Picks a random unit group for a camp from the groups filled in through reflection.
 */
#include "game/core/config/CampData.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"

namespace vexa {

// The result points into _groups, so it lasts only while that list is unchanged. Three groups draw
// from 0 up to but not including 3.
const CampSpawns* CampData::GetUnitsToSpawn() const {
    if (_groups.empty()) return nullptr;
    return &_groups[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_groups.size())))];
}

void CampData::Reflect(engine::TypeBuilder<CampData>& t) {
    t.Field("_campType", &CampData::_campType)
        .Field("_health", &CampData::_health)
        .Field("_groups", &CampData::_groups)
        .Field("_variants", &CampData::_variants);
}

namespace {
const engine::TypeRegistrar<CampData> registrar("CampData");
}

}  // namespace vexa
