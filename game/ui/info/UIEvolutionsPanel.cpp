/*
 * Builds the evolution ladder through the shared SetupLevels, with its height taken from Remote
 * rather than from a building, so it needs no station in the scene.
 */
#include "game/ui/info/UIEvolutionsPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIEvolutionsPanel> registrar("UIEvolutionsPanel");
}

int UIEvolutionsPanel::MaxLevel() {
    return Remote::MaxEvolutionLevel();
}

void UIEvolutionsPanel::Setup(int playerLevel) {
    SetupLevels(playerLevel, MaxLevel());
}

void UIEvolutionsPanel::Reflect(engine::TypeBuilder<UIEvolutionsPanel>& t) {
    t.Base<UIStatLevelPanel>();
}

}  // namespace vexa
