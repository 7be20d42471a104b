// `UnitsDatabase`: by agent type, the template each agent is made from, the egg template a minion hatches from and
// the minion descriptions. Agents and eggs are held as object templates until their component types exist.
#pragma once

#include <map>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/core/config/MinionInfo.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class UnitsDatabase : public engine::DataAsset {
public:
    // Null when the type has none.
    engine::Template* GetAgent(AgentType type) const;
    engine::Template* GetEgg(AgentType type) const;
    MinionInfo* GetMinionInfo(AgentType type) const;

    static void Reflect(engine::TypeBuilder<UnitsDatabase>& t);

private:
    std::map<AgentType, engine::Ref<engine::Template>> _agents;
    std::map<AgentType, engine::Ref<engine::Template>> _eggs;
    std::map<AgentType, engine::Ref<MinionInfo>> _minionInfos;
};

}  // namespace vexa
