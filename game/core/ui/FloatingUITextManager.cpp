/*
 * Registers the manager for reflection under its class name and leaves its field list to the
 * inherited ReflectFields.
 */
#include "game/core/ui/FloatingUITextManager.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void FloatingUITextManager::Reflect(engine::TypeBuilder<FloatingUITextManager>& t) {
    ReflectFields(t);
}

namespace {
const engine::TypeRegistrar<FloatingUITextManager> registrar("FloatingUITextManager");
}

}  // namespace vexa
