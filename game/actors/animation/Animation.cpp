/*
 * Registers the abstract animation asset type, which reflects no fields of its own.
 */
#include "game/actors/animation/Animation.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Animation::Reflect(engine::TypeBuilder<Animation>&) {}

namespace {
const engine::TypeRegistrar<Animation> registrar("Animation");
}

}  // namespace vexa
