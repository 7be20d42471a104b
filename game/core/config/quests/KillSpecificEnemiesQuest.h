// `KillSpecificEnemiesQuest`: a quest kind counting agent spawners with one quest id to complete.
#pragma once

#include <string>

#include "game/core/config/Quest.h"

namespace vexa {

class KillSpecificEnemiesQuest : public Quest {
public:
    const std::string& SpawnerQuestId() const { return _spawnerQuestId; }

    static void Reflect(engine::TypeBuilder<KillSpecificEnemiesQuest>& t);

private:
    std::string _spawnerQuestId;
};

}  // namespace vexa
