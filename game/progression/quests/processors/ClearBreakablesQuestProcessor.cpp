/*
 * Turns the number of broken members in a collection into quest progress. The constructor either
 * completes the quest or subscribes to the collection's break event and takes a first count; each
 * later event counts again until Dispose unsubscribes. The collection is held by a weak reference,
 * so each use checks that it still exists.
 */
#include "game/progression/quests/processors/ClearBreakablesQuestProcessor.h"

#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/world/QuestBreakablesCollection.h"

namespace vexa {

ClearBreakablesQuestProcessor::ClearBreakablesQuestProcessor(const ClearBreakablesQuest& quest, QuestSave& save,
                                                             QuestBreakablesCollection* collection)
    : QuestProcessor(quest, save), _breakableCollection(collection) {
    // Without its collection the quest could never end: it must not stall the chain.
    if (collection == nullptr || collection->ObjectCount() < quest.Requirement()) {
        // A requirement of 5 with only 3 members ends here, before any subscription.
        CompleteAtOnce();
        return;
    }
    collection->ObjectBroken.Add(this, &ClearBreakablesQuestProcessor::UpdateProgress);
    // Members broken before the quest began are picked up by this first count, since the event
    // reports only later breaks.
    UpdateProgress();
}

QuestBreakablesCollection* ClearBreakablesQuestProcessor::FindCollection(const std::string& id) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    for (QuestBreakablesCollection* collection : registry->Get<QuestBreakablesCollection>(false)) {
        if (collection->BreakablesCollectionId() == id) return collection;
    }
    return nullptr;
}

void ClearBreakablesQuestProcessor::UpdateProgress() {
    // The whole count is read anew instead of adding one, so a repeated event cannot count a
    // member twice.
    if (QuestBreakablesCollection* collection = _breakableCollection.Get())
        SetProgress(collection->GetBrokenObjectsCount(), true);
}

std::vector<engine::Transform*> ClearBreakablesQuestProcessor::GetTargets() const {
    QuestBreakablesCollection* collection = _breakableCollection.Get();
    return collection != nullptr ? collection->GetTargetTransforms() : std::vector<engine::Transform*>{};
}

void ClearBreakablesQuestProcessor::OnQuestSelection() {
    QuestBreakablesCollection* collection = _breakableCollection.Get();
    if (collection == nullptr) return;
    // The callback runs later and holds its own reference instead of the processor, so it does
    // nothing if the collection is gone by then.
    CallbackPan(collection->RevealTarget(),
                [shown = engine::Ref<QuestBreakablesCollection>(collection)] {
                    if (QuestBreakablesCollection* c = shown.Get()) c->BlinkBreakables();
                },
                {});
}

void ClearBreakablesQuestProcessor::Dispose() {
    if (QuestBreakablesCollection* collection = _breakableCollection.Get())
        collection->ObjectBroken.Remove(this, &ClearBreakablesQuestProcessor::UpdateProgress);
}

}  // namespace vexa
