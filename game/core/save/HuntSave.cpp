/*
 * Binds the two legacy energy fields to their stored names and registers the type for reflection
 * by name.
 */
#include "game/core/save/HuntSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void HuntSave::Reflect(engine::TypeBuilder<HuntSave>& t) {
    t.Field("_energyGenerationTimestamp", &HuntSave::_energyGenerationTimestamp).Field("_energy", &HuntSave::_energy);
}

namespace {
const engine::TypeRegistrar<HuntSave> registrar("HuntSave");
}

}  // namespace vexa
