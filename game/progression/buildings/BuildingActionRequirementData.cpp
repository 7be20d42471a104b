/*
 * Registers the requirement table with reflection and exposes its private list of levels under the
 * field name "_requirements".
 */
#include "game/progression/buildings/BuildingActionRequirementData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingActionRequirementData> registrar("BuildingActionRequirementData");
}

void BuildingActionRequirementData::Reflect(engine::TypeBuilder<BuildingActionRequirementData>& t) {
    t.Field("_requirements", &BuildingActionRequirementData::_requirements);
}

}  // namespace vexa
