// `ObjectLockerByQuest`: a gate that opens once its quest is claimed.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/save/RecordRef.h"
#include "game/core/config/QuestReference.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/world/ObjectLocker.h"

namespace vexa {

// Only a pointer to it appears below, so this declaration is enough and the header need not pull
// in its definition.
class QuestProcessor;

class ObjectLockerByQuest : public ObjectLocker {
public:
    bool IsCompleted() override;
    void Subscribe() override;
    void Unsubscribe() override;

    static void Reflect(engine::TypeBuilder<ObjectLockerByQuest>& t);

protected:
    void Prepare() override;

private:
    void OnQuestClaimed(QuestProcessor* processor);

    // Both fields are held by value, so unlike `QuestProcessor` their types need their full
    // headers here.
    QuestReference _quest;
    RecordRef<QuestSave> _questSave;
};

}  // namespace vexa
