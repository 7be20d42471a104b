#include "game/actors/player/CannonShootEffects.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CannonShootEffects::Reflect(engine::TypeBuilder<CannonShootEffects>&) {}

namespace {
const engine::TypeRegistrar<CannonShootEffects> registrar("CannonShootEffects");
}

}  // namespace vexa
