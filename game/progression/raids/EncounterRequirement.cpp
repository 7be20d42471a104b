/*
 * Registers the requirement base with no fields, so concrete requirements can name it as theirs.
 */
#include "game/progression/raids/EncounterRequirement.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void EncounterRequirement::Reflect(engine::TypeBuilder<EncounterRequirement>&) {}

namespace {
const engine::TypeRegistrar<EncounterRequirement> registrar("EncounterRequirement");
}

}  // namespace vexa
