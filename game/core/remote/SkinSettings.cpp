/*
 * Binds the JSON keys "type" and "rewards" to the fields and registers the struct for reflection
 * by name.
 */
#include "game/core/remote/SkinSettings.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SkinSettings::Reflect(engine::TypeBuilder<SkinSettings>& t) {
    t.Field("type", &SkinSettings::type).Field("rewards", &SkinSettings::rewards);
}

namespace {
const engine::TypeRegistrar<SkinSettings> registrar("SkinSettings");
}

}  // namespace vexa
