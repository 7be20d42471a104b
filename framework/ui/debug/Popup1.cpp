/*
 * Declares DebugPopup as the reflected base of Popup1 and defines a file-local registrar naming it
 * "Popup1".
 */
#include "framework/ui/debug/Popup1.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Popup1::Reflect(engine::TypeBuilder<Popup1>& t) {
    t.Base<DebugPopup>();
}

namespace {
const engine::TypeRegistrar<Popup1> registrar("Popup1");
}

}  // namespace vexa
