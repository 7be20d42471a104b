/*
 * Declares DebugPopup as the reflected base of Popup3 and defines a file-local registrar naming it
 * "Popup3".
 */
#include "framework/ui/debug/Popup3.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Popup3::Reflect(engine::TypeBuilder<Popup3>& t) {
    t.Base<DebugPopup>();
}

namespace {
const engine::TypeRegistrar<Popup3> registrar("Popup3");
}

}  // namespace vexa
