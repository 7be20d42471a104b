// `UIBreakingPowerCell`: one break-power level of the break-power panel.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIStatLevelCell.h"

namespace vexa {

class UIBreakingPowerCell : public UIStatLevelCell {
public:
    static void Reflect(engine::TypeBuilder<UIBreakingPowerCell>& t);

protected:
    SpriteRef LevelIcon(const PlayerStatsIconDatabase& icons, int level) const override;
};

}  // namespace vexa
