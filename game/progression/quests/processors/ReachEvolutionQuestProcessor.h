// The processor of a `ReachEvolutionQuest`: done once the player's evolution reaches the requirement.
#pragma once

#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/progression/quests/processors/PlayerStatQuestProcessor.h"

namespace vexa {

class ReachEvolutionQuestProcessor : public PlayerStatQuestProcessor {
public:
    ReachEvolutionQuestProcessor(const ReachEvolutionQuest& quest, QuestSave& save);
};

}  // namespace vexa
