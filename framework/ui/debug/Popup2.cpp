/*
 * Declares DebugPopup as the reflected base of Popup2 and defines a file-local registrar naming it
 * "Popup2".
 */
#include "framework/ui/debug/Popup2.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Popup2::Reflect(engine::TypeBuilder<Popup2>& t) {
    t.Base<DebugPopup>();
}

namespace {
const engine::TypeRegistrar<Popup2> registrar("Popup2");
}

}  // namespace vexa
