// An image showing the icon of the player's gear power at its level plus the offset.
#pragma once

#include "game/ui/hud/UIStatIconSwapper.h"

namespace vexa {

class GearPowerIconSwapper : public UIStatIconSwapper {
public:
    static void Reflect(engine::TypeBuilder<GearPowerIconSwapper>& t);

protected:
    SpriteRef IconAt(const PlayerStatsIconDatabase& icons, int level) const override;
    int Level() const override;
    engine::Event<>& Gained() const override;
};

}  // namespace vexa
