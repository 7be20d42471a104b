#include "game/core/config/MinionFactsDatabase.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

// The fallback is a function-local static because the method returns a reference, which must stay
// valid after the call; every missing type shares that one record.
const vexa::MinionFacts& MinionFactsDatabase::GetMinionFacts(AgentType type) const {
    static const vexa::MinionFacts empty;
    auto it = _agents.find(type);
    return it != _agents.end() ? it->second : empty;
}

void MinionFactsDatabase::Reflect(engine::TypeBuilder<MinionFactsDatabase>& t) {
    t.Field("_agents", &MinionFactsDatabase::_agents);
}

namespace {
const engine::TypeRegistrar<MinionFactsDatabase> registrar("MinionFactsDatabase");
}

}  // namespace vexa
