// The processor of a `ReachGearPowerQuest`: done once the player's gear power reaches the requirement.
#pragma once

#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/progression/quests/processors/PlayerStatQuestProcessor.h"

namespace vexa {

class ReachGearPowerQuestProcessor : public PlayerStatQuestProcessor {
public:
    ReachGearPowerQuestProcessor(const ReachGearPowerQuest& quest, QuestSave& save);
};

}  // namespace vexa
