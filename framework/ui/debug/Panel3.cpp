/*
 * Declares DebugPanel as the reflected base of Panel3 and defines a file-local registrar naming it
 * "Panel3".
 */
#include "framework/ui/debug/Panel3.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Panel3::Reflect(engine::TypeBuilder<Panel3>& t) {
    t.Base<DebugPanel>();
}

namespace {
const engine::TypeRegistrar<Panel3> registrar("Panel3");
}

}  // namespace vexa
