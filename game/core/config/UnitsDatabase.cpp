/*
 * Serves three independent maps keyed by the same agent type, so a type may have an agent template
 * yet no egg or minion description. `SquadPowerCalculator` relies on the null from `GetMinionInfo`
 * to count such a type as 0.
 */
#include "game/core/config/UnitsDatabase.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

engine::Template* UnitsDatabase::GetAgent(AgentType type) const {
    return ConfigLookup::Find(_agents, type);
}

engine::Template* UnitsDatabase::GetEgg(AgentType type) const {
    return ConfigLookup::Find(_eggs, type);
}

MinionInfo* UnitsDatabase::GetMinionInfo(AgentType type) const {
    return ConfigLookup::Find(_minionInfos, type);
}

void UnitsDatabase::Reflect(engine::TypeBuilder<UnitsDatabase>& t) {
    t.Field("_agents", &UnitsDatabase::_agents)
        .Field("_eggs", &UnitsDatabase::_eggs)
        .Field("_minionInfos", &UnitsDatabase::_minionInfos);
}

namespace {
const engine::TypeRegistrar<UnitsDatabase> registrar("UnitsDatabase");
}

}  // namespace vexa
