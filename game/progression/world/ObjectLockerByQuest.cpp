/*
 * Opens a locker once its quest is claimed: Prepare takes hold of the quest save, and IsCompleted
 * looks the quest up there in Init and after each claim.
 */
#include "game/progression/world/ObjectLockerByQuest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/level/QuestEvents.h"

namespace vexa {

void ObjectLockerByQuest::Prepare() {
    _questSave = RecordRef<QuestSave>(Save::Instance().GetData<QuestSave>());
    if (_quest.Id().empty())
        engine::Log::ErrorOnce("ObjectLockerByQuest.NoQuest." + sceneObject().name(),
                               "ObjectLockerByQuest " + sceneObject().name() + " names no quest: it never opens.",
                               this);
}

bool ObjectLockerByQuest::IsCompleted() {
    if (completed) return true;
    const QuestSave* save = _questSave.Get();
    // A missing save or an empty quest id counts as not claimed, so the locker stays shut.
    return save != nullptr && !_quest.Id().empty() && save->IsQuestClaimed(_quest.Id());
}

void ObjectLockerByQuest::Subscribe() {
    QuestEvents::QuestClaimed.Add(this, &ObjectLockerByQuest::OnQuestClaimed);
}

void ObjectLockerByQuest::Unsubscribe() {
    QuestEvents::QuestClaimed.Remove(this, &ObjectLockerByQuest::OnQuestClaimed);
}

void ObjectLockerByQuest::OnQuestClaimed(QuestProcessor*) {
    // The event comes for other quests too, and its argument is ignored: the save decides whether
    // this quest was the one. The claim must therefore be in the save before the event fires.
    CheckToUnlock();
}

void ObjectLockerByQuest::Reflect(engine::TypeBuilder<ObjectLockerByQuest>& t) {
    t.Base<ObjectLocker>().Field("_quest", &ObjectLockerByQuest::_quest);
}

namespace {
const engine::TypeRegistrar<ObjectLockerByQuest> registrar("ObjectLockerByQuest");
}

}  // namespace vexa
