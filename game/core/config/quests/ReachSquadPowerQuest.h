// `ReachSquadPowerQuest`: a quest kind counting the squad power to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class ReachSquadPowerQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<ReachSquadPowerQuest>& t);
};

}  // namespace vexa
