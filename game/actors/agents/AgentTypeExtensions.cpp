/*
 * Hands out a reference to one compile-time table, so callers share it and nothing is built per
 * call.
 */
#include "game/actors/agents/AgentTypeExtensions.h"

namespace vexa {

const std::array<AgentType, 4>& AgentTypeExtensions::GetAllMinions() {
    static constexpr std::array<AgentType, 4> minions{AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy,
                                                      AgentType::VexaTricer};
    return minions;
}

}  // namespace vexa
