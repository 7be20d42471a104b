#include "game/progression/quests/processors/ReachGearPowerQuestProcessor.h"

#include "game/actors/player/Player.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ReachGearPowerQuestProcessor::ReachGearPowerQuestProcessor(const ReachGearPowerQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    if (Building* station = BuildingManager::GetBuilding(BuildingType::GearArmory))
        _revealTarget = &station->transform();
    SetProgress(Player::GearPower(), true);
    Player::GearPowerGained.Add(this, &ReachGearPowerQuestProcessor::OnGained);
}

void ReachGearPowerQuestProcessor::Dispose() {
    Player::GearPowerGained.Remove(this, &ReachGearPowerQuestProcessor::OnGained);
}

void ReachGearPowerQuestProcessor::OnGained() {
    SetProgress(Player::GearPower(), true);
}

}  // namespace vexa
