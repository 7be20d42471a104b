// `ReachAiPowerQuest`: a quest kind counting the AI power to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class ReachAiPowerQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<ReachAiPowerQuest>& t);
};

}  // namespace vexa
