// The processor of a `CompleteHuntQuest`: done when a hunt of its type is completed (other hunt types are ignored).
#pragma once

#include "game/core/config/quests/CompleteHuntQuest.h"
#include "game/core/types/HuntType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class CompleteHuntQuestProcessor : public QuestProcessor {
public:
    CompleteHuntQuestProcessor(const CompleteHuntQuest& quest, QuestSave& save);
    ~CompleteHuntQuestProcessor() override { CompleteHuntQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override { return DoneOrNotStr(); }
    float GetProgress() const override { return DoneOrNot(); }
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    // The hunt entrances do not register yet, so there is no entrance to lead to.
    engine::Transform* GetTarget() const override { return nullptr; }

private:
    void OnHuntCompleted(HuntType type);

    const CompleteHuntQuest& _completeHuntQuest;
};

}  // namespace vexa
