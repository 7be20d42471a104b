// `UIGearPowerPanel`: the ladder of the player's gear-power levels, as many as the armory sells.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIStatLevelPanel.h"

namespace vexa {

class UIGearPowerPanel : public UIStatLevelPanel {
public:
    // Called by the info page once the panel shows.
    void Setup(int playerLevel);
    static int MaxLevel();

    static void Reflect(engine::TypeBuilder<UIGearPowerPanel>& t);
};

}  // namespace vexa
