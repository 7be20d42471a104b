/*
 * Binds the shared stat processor to gear power, with the armory as the building to reveal; the
 * base does the tracking.
 */
#include "game/progression/quests/processors/ReachGearPowerQuestProcessor.h"

#include "game/actors/player/Player.h"

namespace vexa {

ReachGearPowerQuestProcessor::ReachGearPowerQuestProcessor(const ReachGearPowerQuest& quest, QuestSave& save)
    : PlayerStatQuestProcessor(quest, save, BuildingType::GearArmory, &Player::GearPower, Player::GearPowerGained) {}

}  // namespace vexa
