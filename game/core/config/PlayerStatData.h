// `PlayerStatData`: the player's agent stats with their values per perk level.
#pragma once

#include <map>

#include "engine/core/DataAsset.h"
#include "game/core/config/PerkValueInfo.h"
#include "game/core/types/AgentStatsType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PlayerStatData : public engine::DataAsset {
public:
    const std::map<AgentStatsType, PerkValueInfo>& Stats() const { return _stats; }

    static void Reflect(engine::TypeBuilder<PlayerStatData>& t);

private:
    std::map<AgentStatsType, PerkValueInfo> _stats;
};

}  // namespace vexa
