/*
 * Resolves a building's display name, falling back to the shared default. An entry that is present
 * but blank is returned as it is.
 */
#include "game/core/config/NameDatabase.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

std::string NameDatabase::GetBuildingName(BuildingType type) const {
    auto it = _buildingNames.find(type);
    return it != _buildingNames.end() ? it->second : DefaultBuildingName;
}

void NameDatabase::Reflect(engine::TypeBuilder<NameDatabase>& t) {
    t.Field("_buildingNames", &NameDatabase::_buildingNames);
}

namespace {
const engine::TypeRegistrar<NameDatabase> registrar("NameDatabase");
}

}  // namespace vexa
