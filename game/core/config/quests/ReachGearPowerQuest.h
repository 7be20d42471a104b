// `ReachGearPowerQuest`: a quest kind counting the gear power to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class ReachGearPowerQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<ReachGearPowerQuest>& t);
};

}  // namespace vexa
