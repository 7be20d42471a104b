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
    // No pan to the station: the squad itself is shown, its least upgraded minion first, every minion blinking.
    void OnQuestSelection() override;
    engine::Transform* GetTarget() const override;

private:
    void OnMinionLevelledUp(AgentType type);
};

}  // namespace vexa
