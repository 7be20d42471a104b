// `PlayerStats`: the player's stat values (health, damage, speed, regeneration...) at the perk levels that the
// evolutions so far have earned.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/PlayerStatData.h"
#include "game/core/types/AgentStatsType.h"

namespace vexa {

class EvolutionUpgradesConfig;

class PlayerStats : public engine::Component {
public:
    // Every evolution below the current one adds a perk level to each stat it lists.
    void UpdatePlayerStats();
    // At the stat's perk level plus `levelOffset` (a positive offset previews later levels); 0 for a stat the data
    // leaves out.
    float GetValueFloat(AgentStatsType type, int levelOffset) const;
    // Rounded half to even.
    int GetValueInt(AgentStatsType type, int levelOffset) const;
    int StatLevel(AgentStatsType type) const;

    static int EvoIndex();
    // Null outside the game scene.
    static vexa::EvolutionUpgradesConfig* EvolutionUpgrades();

    static void Reflect(engine::TypeBuilder<PlayerStats>& t);

private:
    engine::Ref<PlayerStatData> _playerStats;
    std::map<AgentStatsType, int> _statLevels;
};

}  // namespace vexa
