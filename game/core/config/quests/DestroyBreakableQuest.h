// `DestroyBreakableQuest`: a quest kind counting one breakable, found by its id, to destroy.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/UniqueWorldObjectId.h"

namespace vexa {

class DestroyBreakableQuest : public Quest {
public:
    UniqueWorldObjectId QuestObjectId() const { return _questObjectId; }
    bool LoopBreakableBlink() const { return _loopBreakableBlink; }

    static void Reflect(engine::TypeBuilder<DestroyBreakableQuest>& t);

private:
    UniqueWorldObjectId _questObjectId = UniqueWorldObjectId::None;
    bool _loopBreakableBlink = false;
};

}  // namespace vexa
