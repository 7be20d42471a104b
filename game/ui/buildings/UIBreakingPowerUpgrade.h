// `UIBreakingPowerUpgrade`: the widget of a break power upgrade, with the damage per hit to breakables.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/buildings/UIPowerLevelUpgrade.h"

namespace vexa {

class UIBreakingPowerUpgrade : public UIPowerLevelUpgrade {
public:
    int Power() const override;
    int DamageAt(int power) const override;

    static void Reflect(engine::TypeBuilder<UIBreakingPowerUpgrade>& t);
};

}  // namespace vexa
