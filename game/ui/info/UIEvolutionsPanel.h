// `UIEvolutionsPanel`: the ladder of the player's evolution levels.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIStatLevelPanel.h"

namespace vexa {

class UIEvolutionsPanel : public UIStatLevelPanel {
public:
    // Called by the info page once the panel shows.
    void Setup(int playerLevel);
    static int MaxLevel();

    static void Reflect(engine::TypeBuilder<UIEvolutionsPanel>& t);
};

}  // namespace vexa
