/*
 * Registers the reward base type, which has no fields of its own to reflect.
 */
#include "game/core/config/NestUpgrade.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void NestUpgrade::Reflect(engine::TypeBuilder<NestUpgrade>&) {}

namespace {
const engine::TypeRegistrar<NestUpgrade> registrar("NestUpgrade");
}

}  // namespace vexa
