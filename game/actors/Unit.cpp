#include "game/actors/Unit.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Unit::Reflect(engine::TypeBuilder<Unit>& t) {
    t.Base<Target>();
}

namespace {
const engine::TypeRegistrar<Unit> registrar("Unit");
}

}  // namespace vexa
