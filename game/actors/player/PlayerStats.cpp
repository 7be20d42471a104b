/*
 * Turns the evolutions earned so far into a level for each stat and reads stat values at those
 * levels. UpdatePlayerStats rebuilds the level map from the upgrade config; the value getters look
 * a level up there and pass it to the stat data. The map acts as a cache, so after the evolution
 * index changes the getters go on using the old levels until UpdatePlayerStats runs again.
 */
#include "game/actors/player/PlayerStats.h"

#include <algorithm>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Saturating.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/config/EvolutionUpgradesConfig.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"

namespace vexa {

int PlayerStats::EvoIndex() {
    return Player::EvolutionIndex();
}

EvolutionUpgradesConfig* PlayerStats::EvolutionUpgrades() {
    GameResources* resources = The::TryResources();
    GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    return configs != nullptr ? configs->EvolutionUpgradesConfig() : nullptr;
}

void PlayerStats::UpdatePlayerStats() {
    _statLevels.clear();
    const EvolutionUpgradesConfig* upgrades = EvolutionUpgrades();
    if (upgrades == nullptr) return;
    const int evoIndex = EvoIndex();
    // Leaves the map empty, which puts every stat at level 0. The count check also keeps `listed`
    // from becoming -1 for an empty list.
    if (evoIndex <= 0 || upgrades->Count() == 0) return;
    // Indices past the list repeat its last entry: counted at once, so an edited save cannot loop for ages.
    const int listed = std::min(evoIndex, upgrades->Count() - 1);
    for (int i = 0; i < listed; ++i)
        for (AgentStatsType stat : upgrades->GetStatsForEvolutionLevel(i))
            ++_statLevels[stat];
    // With 3 entries and index 5, `listed` is 2: entries 0 and 1 count once and entry 2 counts 3
    // times, 5 evolutions in all. With index 2, `repeats` is 0 and entry 2 adds nothing yet.
    const long long repeats = static_cast<long long>(evoIndex) - listed;
    for (AgentStatsType stat : upgrades->GetStatsForEvolutionLevel(listed))
        _statLevels[stat] = engine::Saturating::Narrow<int>(_statLevels[stat] + repeats);
}

int PlayerStats::StatLevel(AgentStatsType type) const {
    const auto it = _statLevels.find(type);
    return it != _statLevels.end() ? it->second : 0;
}

float PlayerStats::GetValueFloat(AgentStatsType type, int levelOffset) const {
    const PlayerStatData* data = _playerStats.Get();
    if (data == nullptr) return 0.0f;
    const auto it = data->Stats().find(type);
    if (it == data->Stats().end()) return 0.0f;
    // Added in 64 bits and then narrowed, so a large offset cannot overflow the int sum.
    return it->second.GetValue(engine::Saturating::Narrow<int>(static_cast<long long>(StatLevel(type)) + levelOffset));
}

int PlayerStats::GetValueInt(AgentStatsType type, int levelOffset) const {
    return engine::math::RoundToInt(GetValueFloat(type, levelOffset));
}

void PlayerStats::Reflect(engine::TypeBuilder<PlayerStats>& t) {
    t.Field("_playerStats", &PlayerStats::_playerStats);
}

namespace {
const engine::TypeRegistrar<PlayerStats> registrar("PlayerStats");
}

}  // namespace vexa
