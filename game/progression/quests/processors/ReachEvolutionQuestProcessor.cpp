/*
 * Binds the shared stat processor to evolution by passing its station, getter and gained event;
 * the base does all the tracking.
 */
#include "game/progression/quests/processors/ReachEvolutionQuestProcessor.h"

#include "game/actors/player/Player.h"

namespace vexa {

ReachEvolutionQuestProcessor::ReachEvolutionQuestProcessor(const ReachEvolutionQuest& quest, QuestSave& save)
    : PlayerStatQuestProcessor(quest, save, BuildingType::EvolutionStation, &Player::Evolution,
                               Player::EvolutionGained) {}

}  // namespace vexa
