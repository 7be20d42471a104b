// The processor of a `DestroyBreakableQuest`: done when the breakable registered under the quest's id is destroyed;
// a quest whose breakable is not registered is done at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/DestroyBreakableQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class BreakableObject;

class DestroyBreakableQuestProcessor : public QuestProcessor {
public:
    DestroyBreakableQuestProcessor(const DestroyBreakableQuest& quest, QuestSave& save);
    ~DestroyBreakableQuestProcessor() override { DestroyBreakableQuestProcessor::Dispose(); }

    // The breakable, looked up again when the one kept is gone; the banner reads its requirement through it.
    BreakableObject* GetObject();

    void Dispose() override;
    // Pans to the breakable and blinks it (the looping blink when the quest asks for it).
    void OnQuestSelection() override;
    engine::Transform* GetTarget() const override;

private:
    bool IsObjectDestroyed();
    void OnObjectDestroyed(BreakableObject& breakable);

    const DestroyBreakableQuest& _quest;
    engine::Ref<BreakableObject> _targetObj;
};

}  // namespace vexa
