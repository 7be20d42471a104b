/*
 * Stores a minion's level as its one field; the progress mark is not listed there.
 */
#include "game/core/save/MinionSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void MinionSave::Reflect(engine::TypeBuilder<MinionSave>& t) {
    t.Field("_level", &MinionSave::_level);
}

namespace {
const engine::TypeRegistrar<MinionSave> registrar("MinionSave");
}

}  // namespace vexa
