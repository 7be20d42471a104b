/*
 * Copies the squad power into quest progress, once when built and again on each change event. The
 * event carries no value, so the handler reads the power anew.
 */
#include "game/progression/quests/processors/ReachSquadPowerQuestProcessor.h"

#include "game/actors/player/Player.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ReachSquadPowerQuestProcessor::ReachSquadPowerQuestProcessor(const ReachSquadPowerQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    SetProgress(Player::SquadPower(), true);
    Player::SquadPowerChanged.Add(this, &ReachSquadPowerQuestProcessor::OnChanged);
}

void ReachSquadPowerQuestProcessor::Dispose() {
    Player::SquadPowerChanged.Remove(this, &ReachSquadPowerQuestProcessor::OnChanged);
}

void ReachSquadPowerQuestProcessor::OnQuestSelection() {
    // The nest is looked up at each selection, so one registered late is still found; without it
    // the camera stays put.
    if (Building* nest = BuildingManager::GetBuilding(BuildingType::Nest)) SimplePan(&nest->transform());
}

void ReachSquadPowerQuestProcessor::OnChanged() {
    SetProgress(Player::SquadPower(), true);
}

}  // namespace vexa
