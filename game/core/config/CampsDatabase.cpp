/*
 * Picks a camp config by evolution index and hands out a pointer into the reflected list itself,
 * so whatever a caller changes is seen by the next one.
 */
#include "game/core/config/CampsDatabase.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

CampSpawnConfig* CampsDatabase::GetCampConfigByEvo(int evolutionIndex) {
    if (_campSpawnConfigs.empty()) {
        engine::Log::WarningOnce(
            "CampsDatabase.empty",
            "The camps database " + name() + " has no camp configs: add one to _campSpawnConfigs per evolution index",
            this);
        return nullptr;
    }
    // Valid only after the empty check, as clamp needs 0 <= last. With three configs last is 2:
    // index 7 gives element 2, index -1 element 0.
    const auto last = static_cast<std::int64_t>(_campSpawnConfigs.size()) - 1;
    return &_campSpawnConfigs[static_cast<std::size_t>(std::clamp<std::int64_t>(evolutionIndex, 0, last))];
}

void CampsDatabase::Reflect(engine::TypeBuilder<CampsDatabase>& t) {
    t.Field("_campSpawnConfigs", &CampsDatabase::_campSpawnConfigs);
}

namespace {
const engine::TypeRegistrar<CampsDatabase> registrar("CampsDatabase");
}

}  // namespace vexa
