#include "game/progression/quests/processors/ReachEvolutionQuestProcessor.h"

#include "game/actors/player/Player.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ReachEvolutionQuestProcessor::ReachEvolutionQuestProcessor(const ReachEvolutionQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    if (Building* station = BuildingManager::GetBuilding(BuildingType::EvolutionStation))
        _revealTarget = &station->transform();
    SetProgress(Player::Evolution(), true);
    Player::EvolutionGained.Add(this, &ReachEvolutionQuestProcessor::OnGained);
}

void ReachEvolutionQuestProcessor::Dispose() {
    Player::EvolutionGained.Remove(this, &ReachEvolutionQuestProcessor::OnGained);
}

void ReachEvolutionQuestProcessor::OnGained() {
    SetProgress(Player::Evolution(), true);
}

}  // namespace vexa
