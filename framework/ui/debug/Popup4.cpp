/*
 * Declares DebugPopup as the reflected base of Popup4 and defines a file-local registrar naming it
 * "Popup4".
 */
#include "framework/ui/debug/Popup4.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Popup4::Reflect(engine::TypeBuilder<Popup4>& t) {
    t.Base<DebugPopup>();
}

namespace {
const engine::TypeRegistrar<Popup4> registrar("Popup4");
}

}  // namespace vexa
