/*
 * Binds the id and index of a quest reference to their content names; neither is checked against a
 * chain here.
 */
#include "game/core/config/QuestReference.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void QuestReference::Reflect(engine::TypeBuilder<QuestReference>& t) {
    t.Field("_id", &QuestReference::_id).Field("_index", &QuestReference::_index);
}

namespace {
const engine::TypeRegistrar<QuestReference> registrar("QuestReference");
}

}  // namespace vexa
