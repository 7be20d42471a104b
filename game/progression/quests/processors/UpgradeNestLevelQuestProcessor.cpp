/*
 * Copies the nest's level into quest progress, once when built and again on each level-up, so a
 * nest already at the required level counts from the start.
 */
#include "game/progression/quests/processors/UpgradeNestLevelQuestProcessor.h"

#include "game/core/level/NestEvents.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

UpgradeNestLevelQuestProcessor::UpgradeNestLevelQuestProcessor(const UpgradeNestLevelQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    SetProgress(NestEvents::Level(), true);
    NestEvents::LevelledUp.Add(this, &UpgradeNestLevelQuestProcessor::OnLevelledUp);
}

void UpgradeNestLevelQuestProcessor::Dispose() {
    NestEvents::LevelledUp.Remove(this, &UpgradeNestLevelQuestProcessor::OnLevelledUp);
}

engine::Transform* UpgradeNestLevelQuestProcessor::GetTarget() const {
    // Looked up on each call and not cached; a null result means there is nothing to pan to.
    Building* nest = BuildingManager::GetBuilding(BuildingType::Nest);
    return nest != nullptr ? &nest->transform() : nullptr;
}

// The event's argument is left unused: the level comes from the same source as the constructor's
// first reading.
void UpgradeNestLevelQuestProcessor::OnLevelledUp(int) {
    SetProgress(NestEvents::Level(), true);
}

}  // namespace vexa
