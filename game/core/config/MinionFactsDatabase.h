// `MinionFactsDatabase`: the encyclopaedia entries of the minion types.
#pragma once

#include <map>

#include "engine/core/DataAsset.h"
#include "game/core/config/MinionFacts.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MinionFactsDatabase : public engine::DataAsset {
public:
    // An empty record for a type without an entry.
    const vexa::MinionFacts& GetMinionFacts(AgentType type) const;

    static void Reflect(engine::TypeBuilder<MinionFactsDatabase>& t);

private:
    std::map<AgentType, vexa::MinionFacts> _agents;
};

}  // namespace vexa
