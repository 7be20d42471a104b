#include "game/progression/quests/processors/ReachBreakPowerQuestProcessor.h"

#include "game/actors/player/Player.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ReachBreakPowerQuestProcessor::ReachBreakPowerQuestProcessor(const ReachBreakPowerQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    if (Building* station = BuildingManager::GetBuilding(BuildingType::BreakPowerStation))
        _revealTarget = &station->transform();
    SetProgress(Player::BreakPower(), true);
    Player::BreakPowerGained.Add(this, &ReachBreakPowerQuestProcessor::OnGained);
}

void ReachBreakPowerQuestProcessor::Dispose() {
    Player::BreakPowerGained.Remove(this, &ReachBreakPowerQuestProcessor::OnGained);
}

void ReachBreakPowerQuestProcessor::OnGained() {
    SetProgress(Player::BreakPower(), true);
}

}  // namespace vexa
