/*
 * Extends the shared level cell with an evolution icon and a text showing the cell's number.
 */
#include "game/ui/info/UIEvolutionsCell.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIEvolutionsCell> registrar("UIEvolutionsCell");
}

SpriteRef UIEvolutionsCell::LevelIcon(const PlayerStatsIconDatabase& icons, int level) const {
    return icons.GetEvolutionIcon(level);
}

void UIEvolutionsCell::Init(int level, int playerLevel, int maxLevels) {
    UIStatLevelCell::Init(level, playerLevel, maxLevels);
    // Writes the cell's own level, not the player's: the cell for level 3 reads "3" even when the
    // player is at level 5. A cell without a text reference skips this step.
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(level));
}

void UIEvolutionsCell::Reflect(engine::TypeBuilder<UIEvolutionsCell>& t) {
    t.Base<UIStatLevelCell>()
        .Field("_evolutionBar", &UIEvolutionsCell::_bar)
        .Field("_evolutionActiveBar", &UIEvolutionsCell::_activeBar)
        .Field("_glow", &UIEvolutionsCell::_mark)
        .Field("_levelText", &UIEvolutionsCell::_levelText);
}

}  // namespace vexa
