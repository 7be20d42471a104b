// The floating-arrow guide: arrows over the quest's targets, shown in hunts too.
#pragma once

#include "game/progression/quests/guidance/QuestHelper.h"

namespace vexa {

class QuestArrowHelper : public QuestHelper {
public:
    static void Reflect(engine::TypeBuilder<QuestArrowHelper>& t);
};

}  // namespace vexa
