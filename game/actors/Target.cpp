#include "game/actors/Target.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Target::Reflect(engine::TypeBuilder<Target>&) {}

namespace {
const engine::TypeRegistrar<Target> registrar("Target");
}

}  // namespace vexa
