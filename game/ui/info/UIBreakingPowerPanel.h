// `UIBreakingPowerPanel`: the ladder of the player's break-power levels, as many as the break-power station sells.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIStatLevelPanel.h"

namespace vexa {

class UIBreakingPowerPanel : public UIStatLevelPanel {
public:
    // Called by the info page once the panel shows.
    void Setup(int playerLevel);
    static int MaxLevel();

    static void Reflect(engine::TypeBuilder<UIBreakingPowerPanel>& t);
};

}  // namespace vexa
