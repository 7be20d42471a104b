/*
 * Waits for one spawner to complete, unless the item is already there or no spawner can still give
 * it. The constructor makes that choice, and every path except the waiting one falls through to
 * immediate completion. The listening flag is true exactly while the spawner's event holds this
 * processor's handler.
 */
#include "game/progression/quests/processors/CollectItemQuestProcessor.h"

#include "engine/core/Transform.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/world/QuestItemSpawner.h"

namespace vexa {

CollectItemQuestProcessor::CollectItemQuestProcessor(const CollectItemQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    const CurrencyType item = quest.ItemType();
    // Both amounts must be zero for the quest to wait: 0 owned with 1 in reserve already completes
    // it.
    if (Currencies::Get(item) <= 0 && Currencies::GetReserve(item) <= 0) {
        QuestItemSpawner* spawner = FindSpawner(item);
        // Kept even when the spawner is already complete, so GetTarget can still lead to it.
        _itemSpawner = spawner;
        if (spawner != nullptr && !spawner->IsComplete()) {
            spawner->Complete.Add(this, &CollectItemQuestProcessor::OnItemCollected);
            _listening = true;
            return;
        }
    }
    SetCompleted();
}

QuestItemSpawner* CollectItemQuestProcessor::FindSpawner(CurrencyType itemType) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    for (QuestItemSpawner* spawner : registry->GetAs<Spawner, QuestItemSpawner>(false)) {
        if (spawner->ItemType() == itemType) return spawner;
    }
    return nullptr;
}

void CollectItemQuestProcessor::OnItemCollected(Spawner& spawner) {
    // The handler is removed and the flag cleared before the quest completes, so a Dispose that
    // follows from the completion has nothing left to undo.
    spawner.Complete.Remove(this, &CollectItemQuestProcessor::OnItemCollected);
    _listening = false;
    SetCompleted();
}

engine::Transform* CollectItemQuestProcessor::GetTarget() const {
    QuestItemSpawner* spawner = _itemSpawner.Get();
    return spawner != nullptr ? &spawner->transform() : nullptr;
}

void CollectItemQuestProcessor::Dispose() {
    // The chain's base keeps Dispose empty for this kind; a spawner outliving its quest must not call back into it.
    if (!_listening) return;
    if (QuestItemSpawner* spawner = _itemSpawner.Get())
        spawner->Complete.Remove(this, &CollectItemQuestProcessor::OnItemCollected);
    _listening = false;
}

}  // namespace vexa
