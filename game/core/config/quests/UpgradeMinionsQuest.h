// `UpgradeMinionsQuest`: a quest kind counting the total of minion upgrades to reach.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class UpgradeMinionsQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<UpgradeMinionsQuest>& t);
};

}  // namespace vexa
