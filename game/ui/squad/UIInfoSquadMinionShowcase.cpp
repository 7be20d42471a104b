/*
 * Switches between two objects, one for the unlocked and one for the locked look of a minion's
 * showcase.
 */
#include "game/ui/squad/UIInfoSquadMinionShowcase.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoSquadMinionShowcase> registrar("UIInfoSquadMinionShowcase");
}

// The two are set to opposite values, and either may be missing without stopping the other.
void UIInfoSquadMinionShowcase::SetActive(bool active) {
    if (engine::SceneObject* unlocked = _activeShowcase.Get()) unlocked->SetActive(active);
    if (engine::SceneObject* locked = _inActiveShowcase.Get()) locked->SetActive(!active);
}

bool UIInfoSquadMinionShowcase::lit() const {
    const engine::SceneObject* unlocked = _activeShowcase.Get();
    // Reads the object's own flag, so the answer holds even while a parent is hidden.
    return unlocked != nullptr && unlocked->activeSelf();
}

void UIInfoSquadMinionShowcase::Reflect(engine::TypeBuilder<UIInfoSquadMinionShowcase>& t) {
    t.Field("_activeShowcase", &UIInfoSquadMinionShowcase::_activeShowcase)
        .Field("_inActiveShowcase", &UIInfoSquadMinionShowcase::_inActiveShowcase);
}

}  // namespace vexa
