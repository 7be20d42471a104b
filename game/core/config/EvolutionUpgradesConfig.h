// `EvolutionUpgradesConfig`: per evolution level index, the agent stats that level improves by one perk level.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/types/AgentStatsType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class EvolutionUpgradesConfig : public engine::DataAsset {
public:
    struct UpgradesPerEvolution {
        std::vector<AgentStatsType> stats;

        bool operator==(const UpgradesPerEvolution&) const = default;
        static void Reflect(engine::TypeBuilder<UpgradesPerEvolution>& t);
    };

    // The stats of the entry at the index clamped into the list; none for an empty config.
    std::vector<AgentStatsType> GetStatsForEvolutionLevel(int index) const;
    // How many levels are listed; every index past the last reads as the last.
    int Count() const { return static_cast<int>(_evolutionPerks.size()); }

    static void Reflect(engine::TypeBuilder<EvolutionUpgradesConfig>& t);

private:
    std::vector<UpgradesPerEvolution> _evolutionPerks;
};

}  // namespace vexa
