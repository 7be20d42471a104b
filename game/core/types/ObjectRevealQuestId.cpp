/*
 * Registers the one reveal object, `LavaPit`, by name with the engine's enum reflection.
 */
#include "game/core/types/ObjectRevealQuestId.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The outer braces hold the list, the inner ones its single pair.
const engine::EnumRegistrar<ObjectRevealQuestId> registrar("ObjectRevealQuestId",
                                                           {{"LavaPit", ObjectRevealQuestId::LavaPit}});

}  // namespace
}  // namespace vexa
