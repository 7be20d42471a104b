// The processor of a `CompleteEncounterQuest`: done when the raid encounter of its type is completed, or at once
// when the current raid's record already lists it as completed.
#pragma once

#include "game/core/config/quests/CompleteEncounterQuest.h"
#include "game/core/types/EncounterType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class CompleteEncounterQuestProcessor : public QuestProcessor {
public:
    CompleteEncounterQuestProcessor(const CompleteEncounterQuest& quest, QuestSave& save);
    ~CompleteEncounterQuestProcessor() override { CompleteEncounterQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    // The raid scene holds no encounters yet, so there is no reveal target to lead to.
    engine::Transform* GetTarget() const override { return nullptr; }

private:
    void OnEncounterCompleted(EncounterType type);

    EncounterType _encounterType;
    bool _listening = false;
};

}  // namespace vexa
