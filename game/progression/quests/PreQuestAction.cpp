/*
 * Registers the abstract PreQuestAction type for reflection under its name, with no fields to
 * describe.
 */
#include "game/progression/quests/PreQuestAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PreQuestAction::Reflect(engine::TypeBuilder<PreQuestAction>&) {}

namespace {
const engine::TypeRegistrar<PreQuestAction> registrar("PreQuestAction");
}

}  // namespace vexa
