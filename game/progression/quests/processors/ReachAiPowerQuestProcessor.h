// The processor of a `ReachAiPowerQuest`: done once the AI power reaches the requirement; its text and fraction read
// the AI power anew, and the text is not capped.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/config/quests/ReachAiPowerQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ReachAiPowerQuestProcessor : public QuestProcessor {
public:
    ReachAiPowerQuestProcessor(const ReachAiPowerQuest& quest, QuestSave& save);
    ~ReachAiPowerQuestProcessor() override { ReachAiPowerQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override;
    float GetProgress() const override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override;

private:
    void OnGained();
};

}  // namespace vexa
