/*
 * Registers the abstract attack chooser for reflection, with no fields of its own.
 */
#include "game/actors/attacks/AttackGetter.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AttackGetter::Reflect(engine::TypeBuilder<AttackGetter>&) {}

namespace {
const engine::TypeRegistrar<AttackGetter> registrar("AttackGetter");
}

}  // namespace vexa
