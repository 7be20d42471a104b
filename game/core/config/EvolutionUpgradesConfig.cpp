/*
 * Looks up the stats of one evolution level in the reflected perk list, leaving the clamping of
 * the index to the shared Extensions helper.
 */
#include "game/core/config/EvolutionUpgradesConfig.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"

namespace vexa {

// Returns the list by value, so a caller may change its copy without altering the config.
std::vector<AgentStatsType> EvolutionUpgradesConfig::GetStatsForEvolutionLevel(int index) const {
    return Extensions::PickClamped(_evolutionPerks, index).stats;
}

void EvolutionUpgradesConfig::UpgradesPerEvolution::Reflect(engine::TypeBuilder<UpgradesPerEvolution>& t) {
    t.Field("stats", &UpgradesPerEvolution::stats);
}

void EvolutionUpgradesConfig::Reflect(engine::TypeBuilder<EvolutionUpgradesConfig>& t) {
    t.Field("_evolutionPerks", &EvolutionUpgradesConfig::_evolutionPerks);
}

namespace {
// The entry type is registered in its own right, under a name qualified by its owner.
const engine::TypeRegistrar<EvolutionUpgradesConfig::UpgradesPerEvolution> perksRegistrar(
    "EvolutionUpgradesConfig.UpgradesPerEvolution");
const engine::TypeRegistrar<EvolutionUpgradesConfig> registrar("EvolutionUpgradesConfig");
}  // namespace

}  // namespace vexa
