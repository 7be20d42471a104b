// `AgentTypeExtensions`: questions about agent types that are not stored with them: which are the player's minions.
#pragma once

#include <array>

#include "game/core/types/AgentType.h"

namespace vexa {

class AgentTypeExtensions {
public:
    // Values from here on are the player's minions.
    static constexpr int kFirstMinion = 100;

    // The four minion types, in the order the squad shows them.
    static const std::array<AgentType, 4>& GetAllMinions();
    static bool IsMinion(AgentType type) { return static_cast<int>(type) >= kFirstMinion; }
};

}  // namespace vexa
