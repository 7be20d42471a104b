// The processor of a `ReachBreakPowerQuest`: done once the player's break power reaches the requirement.
#pragma once

#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/progression/quests/processors/PlayerStatQuestProcessor.h"

namespace vexa {

class ReachBreakPowerQuestProcessor : public PlayerStatQuestProcessor {
public:
    ReachBreakPowerQuestProcessor(const ReachBreakPowerQuest& quest, QuestSave& save);
};

}  // namespace vexa
