#include "framework/ui/debug/Panel1.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Panel1::Reflect(engine::TypeBuilder<Panel1>& t) {
    t.Base<DebugPanel>();
}

namespace {
const engine::TypeRegistrar<Panel1> registrar("Panel1");
}

}  // namespace vexa
