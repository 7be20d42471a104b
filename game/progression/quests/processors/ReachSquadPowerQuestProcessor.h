// The processor of a `ReachSquadPowerQuest`: done once the squad power reaches the requirement; the pan shows the
// nest.
#pragma once

#include "game/core/config/quests/ReachSquadPowerQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ReachSquadPowerQuestProcessor : public QuestProcessor {
public:
    ReachSquadPowerQuestProcessor(const ReachSquadPowerQuest& quest, QuestSave& save);
    ~ReachSquadPowerQuestProcessor() override { ReachSquadPowerQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override { return DoneOrNotStr(); }
    float GetProgress() const override { return DoneOrNot(); }
    void OnQuestSelection() override;
    engine::Transform* GetTarget() const override { return nullptr; }

private:
    void OnChanged();
};

}  // namespace vexa
