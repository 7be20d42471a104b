// `UpgradeNestLevelQuest`: a quest kind counting the nest level to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class UpgradeNestLevelQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<UpgradeNestLevelQuest>& t);
};

}  // namespace vexa
