// The processor of an `UpgradeMinionsQuest`: done once the minions' upgrades beyond recruiting add up to the
// requirement.
#pragma once

#include "game/core/config/quests/UpgradeMinionsQuest.h"
#include "game/core/types/AgentType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class UpgradeMinionsQuestProcessor : public QuestProcessor {
public:
    UpgradeMinionsQuestProcessor(const UpgradeMinionsQuest& quest, QuestSave& save);
    ~UpgradeMinionsQuestProcessor() override { UpgradeMinionsQuestProcessor::Dispose(); }

    void Dispose() override;
    // The squad is shown by the minions themselves, which are not built yet: no pan for now.
    void OnQuestSelection() override {}
    engine::Transform* GetTarget() const override;

private:
    void OnMinionLevelledUp(AgentType type);
};

}  // namespace vexa
