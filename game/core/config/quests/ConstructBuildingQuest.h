// `ConstructBuildingQuest`: a quest kind counting a building level to reach (the requirement).
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/BuildingType.h"

namespace vexa {

class ConstructBuildingQuest : public Quest {
public:
    vexa::BuildingType BuildingType() const { return _buildingType; }

    static void Reflect(engine::TypeBuilder<ConstructBuildingQuest>& t);

private:
    vexa::BuildingType _buildingType = vexa::BuildingType::Invalid;
};

}  // namespace vexa
