// The processor of an `UpgradeNestLevelQuest`: done once the nest reaches the required level.
#pragma once

#include "game/core/config/quests/UpgradeNestLevelQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class UpgradeNestLevelQuestProcessor : public QuestProcessor {
public:
    UpgradeNestLevelQuestProcessor(const UpgradeNestLevelQuest& quest, QuestSave& save);
    ~UpgradeNestLevelQuestProcessor() override { UpgradeNestLevelQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override;

private:
    void OnLevelledUp(int level);
};

}  // namespace vexa
