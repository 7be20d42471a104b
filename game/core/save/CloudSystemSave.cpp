/*
 * Registers a type whose Reflect adds no fields, so there is nothing to store.
 */
#include "game/core/save/CloudSystemSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CloudSystemSave::Reflect(engine::TypeBuilder<CloudSystemSave>&) {}

namespace {
const engine::TypeRegistrar<CloudSystemSave> registrar("CloudSystemSave");
}

}  // namespace vexa
