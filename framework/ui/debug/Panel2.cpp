#include "framework/ui/debug/Panel2.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Panel2::Reflect(engine::TypeBuilder<Panel2>& t) {
    t.Base<DebugPanel>();
}

namespace {
const engine::TypeRegistrar<Panel2> registrar("Panel2");
}

}  // namespace vexa
