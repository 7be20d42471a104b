/*
 * Lists the fields of a minion's encyclopaedia entry for reflection. The class has no setters, so
 * reflection is the way in for values; a field left unset keeps its default, such as 0 for weight
 * and length.
 */
#include "game/core/config/MinionFacts.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void MinionFacts::Reflect(engine::TypeBuilder<MinionFacts>& t) {
    t.Field("_minionName", &MinionFacts::_minionName)
        .Field("_minionWeight", &MinionFacts::_minionWeight)
        .Field("_minionLength", &MinionFacts::_minionLength)
        .Field("_minionDescription", &MinionFacts::_minionDescription)
        .Field("_minionVisual", &MinionFacts::_minionVisual)
        .Field("_minionEgg", &MinionFacts::_minionEgg)
        .Field("_favoriteFood", &MinionFacts::_favoriteFood)
        .Field("_favoriteGhoul", &MinionFacts::_favoriteGhoul)
        .Field("_funFacts", &MinionFacts::_funFacts);
}

namespace {
const engine::TypeRegistrar<MinionFacts> registrar("MinionFacts");
}

}  // namespace vexa
