/*
 * Registers the arrow guide by name for reflection; its fields come from ReflectFields instead of
 * a list of its own.
 */
#include "game/progression/quests/guidance/QuestArrowHelper.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestArrowHelper> registrar("QuestArrowHelper");
}  // namespace

void QuestArrowHelper::Reflect(engine::TypeBuilder<QuestArrowHelper>& t) {
    ReflectFields(t);
}

}  // namespace vexa
