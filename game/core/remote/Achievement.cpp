#include "game/core/remote/Achievement.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Achievement::Reflect(engine::TypeBuilder<Achievement>& t) {
    t.Field("name", &Achievement::name).Field("type", &Achievement::type).Field("targets", &Achievement::targets);
}

namespace {
const engine::TypeRegistrar<Achievement> registrar("Achievement");
}

}  // namespace vexa
