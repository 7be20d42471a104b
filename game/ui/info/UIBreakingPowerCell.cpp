/*
 * Supplies the break-power icon for a level cell and leaves the rest of the cell's behaviour to
 * UIStatLevelCell.
 */
#include "game/ui/info/UIBreakingPowerCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIBreakingPowerCell> registrar("UIBreakingPowerCell");
}

SpriteRef UIBreakingPowerCell::LevelIcon(const PlayerStatsIconDatabase& icons, int level) const {
    return icons.GetBreakPowerIcon(level);
}

void UIBreakingPowerCell::Reflect(engine::TypeBuilder<UIBreakingPowerCell>& t) {
    // The base class's bar, active bar and mark are bound here under this cell's own field names,
    // so renaming a string changes the reflected name, not the member.
    t.Base<UIStatLevelCell>()
        .Field("_breakPowerBar", &UIBreakingPowerCell::_bar)
        .Field("_breakPowerActiveBar", &UIBreakingPowerCell::_activeBar)
        .Field("_selected", &UIBreakingPowerCell::_mark);
}

}  // namespace vexa
