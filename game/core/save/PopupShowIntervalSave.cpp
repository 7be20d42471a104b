/*
 * Registers a record type that has no fields: Reflect is empty, yet the type is known by name.
 */
#include "game/core/save/PopupShowIntervalSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PopupShowIntervalSave::Reflect(engine::TypeBuilder<PopupShowIntervalSave>&) {}

namespace {
const engine::TypeRegistrar<PopupShowIntervalSave> registrar("PopupShowIntervalSave");
}

}  // namespace vexa
