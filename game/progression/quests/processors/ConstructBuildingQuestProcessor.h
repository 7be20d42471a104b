// The processor of a `ConstructBuildingQuest`: follows the level of its building up to the requirement; a building
// that is not registered makes it complete at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/ConstructBuildingQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class Building;

class ConstructBuildingQuestProcessor : public QuestProcessor {
public:
    ConstructBuildingQuestProcessor(const ConstructBuildingQuest& quest, QuestSave& save);
    ~ConstructBuildingQuestProcessor() override { ConstructBuildingQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override { return DoneOrNotStr(); }
    float GetProgress() const override { return DoneOrNot(); }
    void OnQuestSelection() override;
    engine::Transform* GetTarget() const override;

private:
    void OnLevelledUp(int level);

    engine::Ref<Building> _building;
    BuildingType _buildingType;
};

}  // namespace vexa
