// `PayResourceAtConstructionQuest`: a quest kind counting an amount of one resource paid into a building's
// construction.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class PayResourceAtConstructionQuest : public Quest {
public:
    CurrencyType ResourceType() const { return _resourceType; }
    vexa::BuildingType BuildingType() const { return _buildingType; }

    static void Reflect(engine::TypeBuilder<PayResourceAtConstructionQuest>& t);

private:
    CurrencyType _resourceType = CurrencyType::Meat;
    vexa::BuildingType _buildingType = vexa::BuildingType::Invalid;
};

}  // namespace vexa
