/*
 * Binds the shared stat processor to break power by passing its station, getter and gained event;
 * the base does all the tracking.
 */
#include "game/progression/quests/processors/ReachBreakPowerQuestProcessor.h"

#include "game/actors/player/Player.h"

namespace vexa {

ReachBreakPowerQuestProcessor::ReachBreakPowerQuestProcessor(const ReachBreakPowerQuest& quest, QuestSave& save)
    : PlayerStatQuestProcessor(quest, save, BuildingType::BreakPowerStation, &Player::BreakPower,
                               Player::BreakPowerGained) {}

}  // namespace vexa
