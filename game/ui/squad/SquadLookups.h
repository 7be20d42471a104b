// `SquadLookups`: what the squad's screens share: their reads of the game's databases (each answer none when the
// database or the entry is missing) and the notice of a locked element.
#pragma once

#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"

namespace engine {
class Component;
}

namespace vexa {

class MinionInfo;

class SquadLookups {
public:
    static MinionInfo* Info(AgentType type);
    // 0-based level index, clamped into the type's icons.
    static SpriteRef UpgradeIcon(AgentType type, int levelIndex);
    // "LOCKED" rises from the element.
    static void SayLocked(const engine::Component& at);
};

}  // namespace vexa
