// `PlayerSpawnPoint`: a place the player may spawn once the quest that unlocks it has been claimed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PlayerSpawnPoint : public engine::Component {
public:
    const std::string& RequiredQuestId() const { return _questId; }

    static void Reflect(engine::TypeBuilder<PlayerSpawnPoint>& t);

private:
    std::string _questId;
};

}  // namespace vexa
