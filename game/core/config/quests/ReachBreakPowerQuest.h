// `ReachBreakPowerQuest`: a quest kind counting the break power to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class ReachBreakPowerQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<ReachBreakPowerQuest>& t);
};

}  // namespace vexa
