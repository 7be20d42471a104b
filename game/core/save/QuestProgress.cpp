/*
 * Binds the quest id and its counter to their stored names and registers the type with the
 * reflection.
 */
#include "game/core/save/QuestProgress.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void QuestProgress::Reflect(engine::TypeBuilder<QuestProgress>& t) {
    t.Field("_id", &QuestProgress::_id).Field("_progress", &QuestProgress::_progress);
}

namespace {
const engine::TypeRegistrar<QuestProgress> registrar("QuestProgress");
}

}  // namespace vexa
