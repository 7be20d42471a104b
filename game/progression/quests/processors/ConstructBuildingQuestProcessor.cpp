/*
 * Copies the building's level into the quest progress, once at construction and again on each
 * level-up. The building is found through the manager and then held by a weak reference, which the
 * handler, the target and Dispose check before use.
 */
#include "game/progression/quests/processors/ConstructBuildingQuestProcessor.h"

#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

ConstructBuildingQuestProcessor::ConstructBuildingQuestProcessor(const ConstructBuildingQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _buildingType(quest.BuildingType()) {
    Building* building = BuildingManager::GetBuilding(_buildingType);
    if (building == nullptr) {
        CompleteAtOnce();
        return;
    }
    _building = building;
    // A building already at level 2 starts the quest with progress 2, without waiting for a
    // level-up.
    SetProgress(building->Level(), true);
    building->LevelledUp.Add(this, &ConstructBuildingQuestProcessor::OnLevelledUp);
}

void ConstructBuildingQuestProcessor::Dispose() {
    // A destroyed building took its event with it.
    if (Building* building = _building.Get())
        building->LevelledUp.Remove(this, &ConstructBuildingQuestProcessor::OnLevelledUp);
}

void ConstructBuildingQuestProcessor::OnQuestSelection() {
    // Asks the manager again instead of using the kept reference, so the pan goes to whichever
    // building is registered now.
    if (Building* building = BuildingManager::GetBuilding(_buildingType)) SimplePan(&building->transform());
}

engine::Transform* ConstructBuildingQuestProcessor::GetTarget() const {
    Building* building = _building.Get();
    return building != nullptr ? &building->transform() : nullptr;
}

void ConstructBuildingQuestProcessor::OnLevelledUp(int) {
    // The level is read from the building itself; the one passed by the event is ignored.
    if (Building* building = _building.Get()) SetProgress(building->Level(), true);
}

}  // namespace vexa
