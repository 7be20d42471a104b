// `ExploreAreaQuest`: a quest kind counting an area to see unlocked.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/AreaType.h"

namespace vexa {

class ExploreAreaQuest : public Quest {
public:
    vexa::AreaType AreaType() const { return _areaType; }

    static void Reflect(engine::TypeBuilder<ExploreAreaQuest>& t);

private:
    vexa::AreaType _areaType = vexa::AreaType::Invalid;
};

}  // namespace vexa
