/*
 * Turns a list of unlocked types into the look of each slot. Construct walks the slots rather than
 * the list, so a type with no slot is ignored and a slot whose type is absent is switched off.
 */
#include "game/ui/squad/UIInfoSquadMinionsShowcase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoSquadMinionsShowcase> registrar("UIInfoSquadMinionsShowcase");
}

// With an empty list every filled slot gets SetActive(false), its locked look; an empty slot
// reference is skipped.
void UIInfoSquadMinionsShowcase::Construct(const std::vector<AgentType>& unlockedTypes) {
    for (const auto& [type, slot] : _minions) {
        const bool unlocked = std::find(unlockedTypes.begin(), unlockedTypes.end(), type) != unlockedTypes.end();
        if (UIInfoSquadMinionShowcase* shown = slot.Get()) shown->SetActive(unlocked);
    }
}

void UIInfoSquadMinionsShowcase::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void UIInfoSquadMinionsShowcase::Reflect(engine::TypeBuilder<UIInfoSquadMinionsShowcase>& t) {
    t.Field("_minions", &UIInfoSquadMinionsShowcase::_minions);
}

}  // namespace vexa
