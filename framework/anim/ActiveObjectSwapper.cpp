#include "framework/anim/ActiveObjectSwapper.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ActiveObjectSwapper::HandleSwap(const engine::Ref<engine::SceneObject>& value) {
    // Compared entry by entry, so an object listed twice is shown when either entry is chosen.
    for (const auto& option : _options) {
        if (engine::SceneObject* o = option.Get()) o->SetActive(o == value.Get());
    }
}

void ActiveObjectSwapper::Reflect(engine::TypeBuilder<ActiveObjectSwapper>& t) {
    ReflectOptions(t);
}

namespace {
const engine::TypeRegistrar<ActiveObjectSwapper> registrar("ActiveObjectSwapper");
}

}  // namespace vexa
