// `ReachEvolutionQuest`: a quest kind counting the evolution to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class ReachEvolutionQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<ReachEvolutionQuest>& t);
};

}  // namespace vexa
