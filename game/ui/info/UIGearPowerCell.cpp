/*
 * Supplies the gear-power icon for a level cell and leaves the rest of the cell's behaviour to
 * UIStatLevelCell.
 */
#include "game/ui/info/UIGearPowerCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIGearPowerCell> registrar("UIGearPowerCell");
}

SpriteRef UIGearPowerCell::LevelIcon(const PlayerStatsIconDatabase& icons, int level) const {
    return icons.GetGearPowerIcon(level);
}

void UIGearPowerCell::Reflect(engine::TypeBuilder<UIGearPowerCell>& t) {
    // The shared bars and mark live in the base class and are exposed here under gear-specific
    // names, with no fields of this class's own.
    t.Base<UIStatLevelCell>()
        .Field("_gearPowerBar", &UIGearPowerCell::_bar)
        .Field("_gearPowerActiveBar", &UIGearPowerCell::_activeBar)
        .Field("_selected", &UIGearPowerCell::_mark);
}

}  // namespace vexa
