// The processor of a `CollectItemQuest`: done when the quest item's spawner is collected, and at once when the player
// already holds the item (or has one flying to the counter), or its spawner is missing or already done.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/CollectItemQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class QuestItemSpawner;
class Spawner;

class CollectItemQuestProcessor : public QuestProcessor {
public:
    CollectItemQuestProcessor(const CollectItemQuest& quest, QuestSave& save);
    ~CollectItemQuestProcessor() override { CollectItemQuestProcessor::Dispose(); }

    // The first registered quest-item spawner of that item, or none.
    static QuestItemSpawner* FindSpawner(CurrencyType itemType);

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override;

private:
    void SetCompleted() { CompleteAtOnce(); }
    void OnItemCollected(Spawner& spawner);

    engine::Ref<QuestItemSpawner> _itemSpawner;
    bool _listening = false;
};

}  // namespace vexa
