// The processor of a `ClearBreakablesQuest`: counts the destroyed members of its breakable collection; a quest
// whose collection is missing or too small to meet the requirement is done at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/ClearBreakablesQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class QuestBreakablesCollection;

class ClearBreakablesQuestProcessor : public QuestProcessor {
public:
    // `collection` may be none.
    ClearBreakablesQuestProcessor(const ClearBreakablesQuest& quest, QuestSave& save,
                                  QuestBreakablesCollection* collection);
    ~ClearBreakablesQuestProcessor() override { ClearBreakablesQuestProcessor::Dispose(); }

    // The first registered collection with that id, or none.
    static QuestBreakablesCollection* FindCollection(const std::string& id);

    void Dispose() override;
    // Pans to the collection's midpoint and blinks the members still standing.
    void OnQuestSelection() override;
    engine::Transform* GetTarget() const override { return nullptr; }
    // Every member, destroyed ones included, so that the guides mark each.
    std::vector<engine::Transform*> GetTargets() const override;

private:
    void UpdateProgress();

    engine::Ref<QuestBreakablesCollection> _breakableCollection;
};

}  // namespace vexa
