// `UIGearPowerCell`: one gear-power level of the gear-power panel.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIStatLevelCell.h"

namespace vexa {

class UIGearPowerCell : public UIStatLevelCell {
public:
    static void Reflect(engine::TypeBuilder<UIGearPowerCell>& t);

protected:
    SpriteRef LevelIcon(const PlayerStatsIconDatabase& icons, int level) const override;
};

}  // namespace vexa
